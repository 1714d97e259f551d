/*
 * Runs scene, animation, dispatcher and bounded value helpers against a headless engine. The tests
 * spawn objects from template text, call a helper, and then move time on with Step, one frame of
 * 0.02 seconds, or with Wait, because movers, clips, destruction and queued calls take effect as
 * frames pass. The aliases of CoreFixture only group the tests under different names.
 */
#include "core/CoreFixture.h"
#include "core/animation/SimpleAnimation.h"
#include "core/dev/AssignLODs.h"
#include "core/helpers/ImageEx.h"
#include "core/helpers/MainThread.h"
#include "core/helpers/SceneObjectEx.h"
#include "core/values/Value.h"
#include "engine/base/Random.h"
#include "engine/render/LodGroup.h"

#include <thread>

namespace {

using testing::ElementsAre;
using Hierarchy = CoreFixture;

std::string ChildNames(const SceneObject& parent)
{
    std::string names;
    for (const SceneObject* child : parent.Children())
        names += child->Name();
    return names;
}

TEST_F(Hierarchy, RemovedChildrenLeaveAtOnce)
{
    const auto five = [&]() -> SceneObject& {
        return Spawn("children: [name: a, name: b, name: c, name: d, name: e]");
    };
    // A count of -1 means all from start onwards, a count past the end is cut short, and a start
    // past the end removes nothing.
    const std::tuple<int, int, const char*> cases[] = {{0, -1, ""},     {3, -1, "abc"}, {2, 1, "abde"},
                                                       {0, 0, "abcde"}, {1, 10, "a"},   {9, -1, "abcde"}};
    for (const auto& [start, count, left] : cases)
        EXPECT_EQ(ChildNames(TransformEx::RemoveChildren(five(), start, count)), left);

    SceneObject& list = five();
    const Ref<SceneObject> removed = list.Child(0);
    EXPECT_THROW(TransformEx::RemoveChildrenBut(list, 5), std::out_of_range);
    EXPECT_EQ(ChildNames(TransformEx::RemoveChildrenBut(list, 2)), "c");
    // Removal detaches and switches off at once, but the object lives until the frame is stepped;
    // only then does the Ref turn empty.
    EXPECT_FALSE(removed->IsActive());
    Step();
    EXPECT_FALSE(removed);
    EXPECT_THROW(TransformEx::DestroyNow(removed), std::exception);
}

TEST_F(Hierarchy, SearchesPassOverWhatIsSwitchedOff)
{
    SceneObject& car = Spawn("{Animation: {}, children: [{name: Lamp, Animation: {}}, {children: [name: Lamp]}]}");
    EXPECT_EQ(TransformEx::GetActiveChild(TransformEx::SetActiveChild(car, 2)), -1);
    EXPECT_EQ(TransformEx::GetActiveChild(TransformEx::SetActiveChild(car, 1)), 1);
    // Without the flag the switched-off Lamp is found first; with it, the search passes over that
    // branch and reaches the inner Lamp.
    EXPECT_EQ(TransformEx::FindRecursive(car, "Lamp"), &car.Child(0));
    EXPECT_EQ(TransformEx::FindRecursive(car, "Lamp", true), &car.Child(1).Child(0));
    Animation* const own = car.GetComponent<Animation>();
    // The object's own component is listed twice. With the last flag true, the one on the
    // switched-off Lamp joins them and makes three.
    EXPECT_THAT(SceneObjectEx::GetComponents<Animation>(car, true, false), ElementsAre(own, own));
    EXPECT_THAT(SceneObjectEx::GetComponents<Animation>(car, true, true), testing::SizeIs(3));
}

TEST_F(Hierarchy, ACloneSitsWhereItsOriginalDoes)
{
    SceneObject& list =
        Spawn("{anchor: center, at: [50, 0], children: [{name: Row, anchor: top-left, at: [5, -9]}, name: x]}");
    const RectTransform* row = SceneObjectEx::Clone<RectTransform>(list.Child(0));
    EXPECT_EQ(ChildNames(list), "RowxRow");
    EXPECT_EQ(row->ScreenRect(), list.Child(0).AsRect()->ScreenRect());
    // With true, the copy keeps its world position under a parent that stands elsewhere.
    EXPECT_EQ(SceneObjectEx::Clone(row, &Spawn("position: [1, 2, 3]"), true).Position(), row->Owner().Position());
}

TEST_F(Hierarchy, SettingAnEdgeLeavesTheOthers)
{
    using enum TransformEx::Edge;
    SceneObject& box = Spawn("{anchor: stretch, margin: [1, 2, 3, 4]}");
    EXPECT_EQ(TransformEx::SetEdge(box, Right, 12).OffsetMax().x, -12);
    const auto edge = [&](TransformEx::Edge side) { return Halvik::TransformEx::GetEdge(box, side); };
    EXPECT_EQ(Vec4(edge(Left), edge(Top), edge(Right), edge(Bottom)), Vec4(1, 2, 12, 4));
    EXPECT_THROW(TransformEx::SetEdge(Spawn("name: Plain"), Left, 1), std::exception);
}

TEST_F(Hierarchy, MoversArriveExactlyAndRemoveThemselves)
{
    SceneObject& marker = Spawn("anchor: center");
    TransformEx::GoToAnchordPosition(marker, -500, 0, 0, 1);
    // The second call replaces the first mover: one frame covers 100 × 10 × 0.02 = 20, with no
    // pull towards -500. The turn takes the short way from 0 down to 270 at 100 × 0.02 = 2 degrees
    // a frame, hence 358.
    TransformEx::GoToAnchordPosition(marker, 100, 0, 0, 10);
    TransformEx::DoRotateToward(marker, 0, 0, 270, 100, Space::Self);
    Step();
    EXPECT_NEAR(TransformEx::GetAnchordPosition(marker).x, 20, 0.01f);
    EXPECT_NEAR(marker.LocalEuler().z, 358, 0.01f);
    Wait(1);
    EXPECT_EQ(TransformEx::GetAnchordPosition(marker), Vec3(100, 0, 0));
    EXPECT_NEAR(marker.LocalEuler().z, 270, 0.01f);
    EXPECT_EQ(marker.Components().size(), 1u);
}

TEST_F(Hierarchy, ASpritesAverageColourIgnoresFaintPixels)
{
    const auto texture = Texture::Create({{2, 1}, {255, 0, 0, 255, 0, 0, 255, 0}});
    // The texture averages both pixels, the fully transparent blue included; the sprite leaves
    // that one out and stays red.
    EXPECT_EQ(ImageEx::GetAverageColor(texture.get()), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(ImageEx::GetAverageColor(Sprite::Create(texture).get()), Color::Red);
}

TEST_F(Hierarchy, DetailLevelsFollowSizeAndName)
{
    SceneObject& car = Spawn("{AssignLODs: {sizeBase: 0.01, sizeRatio: 0.001}, "
                             "children: [{name: TL_Left, scale: [3, 4, 12], MeshRenderer: {mesh: Cube}}]}");
    auto& tool = *car.GetComponent<AssignLODs>();
    tool.AssignLOD();
    // Repeating the call must not stack a second LodGroup.
    tool.AssignLOD();
    tool.UpdateLOD();
    ASSERT_EQ(car.GetComponentsInChildren<LodGroup>().size(), 1u);
    EXPECT_FLOAT_EQ(car.GetComponentInChildren<LodGroup>()->levels.at(0).height, 0.046f);
    tool.RemoveAllLODs();
    EXPECT_FALSE(car.GetComponentInChildren<LodGroup>());
}

using Animations = CoreFixture;

// Each clip lasts a second and holds the position at its own number, so the position tells which
// clip is playing.
constexpr std::string_view Clips = R"(
Animation:
  clips:
    - {name: a, tracks: [{property: position, keys: [[0, 1], [1, 1]]}]}
    - {name: b, tracks: [{property: position, keys: [[0, 2], [1, 2]]}]}
    - {name: c, tracks: [{property: position, keys: [[0, 3], [1, 3]]}]}
)";

TEST_F(Animations, ClipsAreDrawnByWeightAndNotRestarted)
{
    using Halvik::SimpleAnimation;
    SceneObject& object = Spawn(std::string{Clips} + "SimpleAnimation: {target: ., animations: [{name: a, id: 1}, "
                                                     "{name: b, id: 2, chance: 3}, {name: c, id: 3, group: 1}]}");
    auto& player = *object.GetComponent<SimpleAnimation>();
    EXPECT_EQ(player.PlayById(9), nullptr);
    player.PlayById(3);
    Wait(0.6f);
    // Asking for the running clip returns it without a restart: it ends after its one second,
    // within the 1.2 waited here, while a restart would last until 1.6.
    EXPECT_EQ(player.PlayById(3)->name, "c");
    Wait(0.6f);
    EXPECT_FALSE(object.GetComponent<Animation>()->IsPlaying());

    Random::Shared().Seed(1);
    int heavy = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const AnimationClip* clip = player.PlayRandom(0);
        // DiscardNext keeps the clip just drawn instead of drawing again. Chances of 1 and 3 in
        // group 0 give b about 3 of 4 draws, or 750 in 1000; the seed makes the count repeatable.
        ASSERT_EQ(player.PlayRandom(0, SimpleAnimation::Mode::DiscardNext), clip);
        heavy += clip->name == "b";
    }
    EXPECT_NEAR(heavy, 750, 50);
    EXPECT_EQ(player.PlayRandom(1, SimpleAnimation::Mode::DiscardNext)->name, "c");
}

TEST_F(Animations, ASequenceBeginsWithItsSecondClipAndGoesRound)
{
    Spawn(std::string{Clips} + "SequentialAnimation: {target: .}");
    const SceneObject& object =
        Spawn(std::string{Clips} + "SequentialAnimation: {target: ., animations: [name: a, name: b]}");
    Wait(0.5f);
    EXPECT_EQ(object.Position().x, 2);
    Wait(1);
    EXPECT_EQ(object.Position().x, 1);
}

using Dispatcher = CoreFixture;

TEST_F(Dispatcher, RunsWhatAnyThreadQueuedAndWhatThatQueues)
{
    using Halvik::MainThread;
    MainThread::InitializeOnLoad();
    std::vector<int> ran;
    std::thread{[&] {
        // The first call queues another and then throws. The late one runs in the same Step but
        // after those already waiting, the exception is logged once, and the empty function is
        // passed over.
        MainThread::Call([&] {
            MainThread::Call([&] { ran.push_back(2); });
            throw std::runtime_error{"broken"};
        });
        MainThread::Call({});
        MainThread::Call([&] { ran.push_back(1); });
    }}.join();
    Step();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

using Values = CoreFixture;

TEST_F(Values, KeepToTheirBoundsAndReportRealChanges)
{
    Halvik::ValueMinMaxInc value;
    std::vector<Vec2> changes;
    value.SetOnValueChanged([&](float before, float after) { changes.emplace_back(before, after); });
    // The value already stands at its upper bound of 100, so nothing changes and nothing is
    // reported; the new bounds leave it alone too.
    ++value;
    value.SetMax(120);
    value.SetMin(20);
    value.AssignCurrent(70);
    EXPECT_EQ(value.ToString(), "Halvik::ValueMinMaxInc Current[70] Percent[70] Max[120] Min[20] PerSecond[0]");

    value.SetPerSecond(-5000);
    // A frame would take 5000 × 0.02 = 100 from 70, but the value stops at Min, 20. SetCurrent
    // then reports 500, although Max is 120.
    Step();
    value.Update();
    value.SetCurrent(500);
    EXPECT_THAT(changes, ElementsAre(Vec2{100, 70}, Vec2{70, 20}, Vec2{20, 500}));

    Halvik::ValueMax plain;
    plain.CopyFrom(value);
    EXPECT_EQ(plain.Max(), 120);
    plain.SetMax(-5);
    EXPECT_TRUE(plain.IsZero() && plain.IsMax());
}

} // namespace
