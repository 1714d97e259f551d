/*
 * Scene objects, their hooks, tasks, templates, scenes and clips are exercised here through small
 * YAML texts written to a temporary folder and built from it. The fixture points Resources at that
 * folder, a test makes objects from text or in code, and then steps the driver to let frames pass.
 * Narrator components append what happens to them to one shared list, whose order the tests
 * compare. Mistakes in hooks and templates do not end a test: they gather in the driver, and
 * TakeErrors hands them over.
 */
#include "driver/Driver.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Files.h"
#include "engine/scene/Animation.h"
#include "engine/scene/RectTransform.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all narrators and outliving each test, so the fixture's constructor clears it. A test
// that wants just the later entries empties it midway with std::exchange.
std::vector<std::string> story;

/// Tells the story of its life.
struct Narrator final : Component {
    void Tell(std::string_view what) const { story.push_back(fmt::format("{} {}", Name(), what)); }
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    // Rejects what the field's type would allow: -1 is a valid int, but a template that gives it
    // must fail to load once validation is on.
    void Validate() const override
    {
        if (number < 0)
            throw DataError{"the number is negative"};
    }

    // Not a coroutine, since it has no co_await: it tells at once and returns an empty task. The
    // hook test sees "start" in the first step, while "create" and "enable" are told during
    // Instantiate.
    Task Start() override
    {
        Tell("start");
        return {};
    }

    void Update() override
    {
        if (onUpdate)
            onUpdate();
    }

    // Left out of the field list below, so tests set it in code and not from YAML.
    Action onUpdate;
    int number = 0;
    // Written in YAML as the name of an object, such as "peer: Cell", and resolved to the Narrator
    // on it. A name that matches nothing is a mistake in the template.
    Ref<Narrator> peer;
    // Takes paths as well as names: "." is the narrator's own object and "../Other" a sibling. A
    // name that two objects share is refused.
    std::vector<Ref<SceneObject>> objects;
    HALVIK_FIELDS(Narrator, Component, number, peer, objects)
};

HALVIK_REGISTER(Narrator)

class SceneTest : public testing::Test {
protected:
    // The folder and the driver are members, so both exist before this body runs, and the driver
    // is destroyed before the folder it may read from.
    SceneTest()
    {
        story.clear();
        Resources::SetFolder(content.Path());
    }

    // The path is relative to the content folder and has no extension, as in the names that
    // templates use: "Kit/Card" becomes Kit/Card.yaml.
    void Author(const std::string& path, std::string_view yaml) const
    {
        Files::Write(fmt::format("{}/{}.yaml", content.Path(), path), yaml);
    }

    // Each call writes the same file, and a root without a name of its own is called "Made" after
    // it. Going through Ref turns a failed load into an exception at the dereference.
    SceneObject& Make(std::string_view yaml) const
    {
        Author("Made", yaml);
        return Instantiate(*Ref{Resources::LoadTemplate("Made")});
    }

    static Narrator& NewNarrator() { return SceneObject::Create("A").AddComponent<Narrator>(); }

    TemporaryFolder content;
    Driver driver;
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame)
{
    const Ref<SceneObject> root = Make("{Narrator: {}, children: [{name: B, Narrator: {}}]}");
    // The whole tree is created before any of it is enabled, parents first, so an enable hook can
    // count on its children having been created.
    EXPECT_THAT(std::exchange(story, {}), ElementsAre("Made create", "B create", "Made enable", "B enable"));
    Destroy(*root);
    // Destroy has so far merely asked for the end: the reference holds until the step below has
    // run the frame to its end.
    EXPECT_TRUE(root);
    driver.Step();
    // The doomed objects still get their start in that frame. Then each phase passes over the
    // whole tree before the next one begins.
    EXPECT_THAT(story, ElementsAre("Made start", "B start", "Made disable", "B disable", "Made destroy", "B destroy"));
    EXPECT_FALSE(root);
}

TEST_F(SceneTest, AHookMayThrowOrDestroyItsOwnObjectWithoutHarmingOthers)
{
    int updates = 0;
    Narrator& suicidal = NewNarrator();
    // Destroys the object while its own update is still on the stack, and while the driver is
    // going through the updates.
    suicidal.onUpdate = [&] { DestroyImmediately(suicidal.Owner()); };
    // Dereferencing an empty reference throws. This happens in each of the two frames, hence the
    // two errors expected below, and the narrator after it is still updated both times.
    NewNarrator().onUpdate = [] { *Ref<Narrator>{}; };
    NewNarrator().onUpdate = [&] { ++updates; };
    driver.Step(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(driver.TakeErrors().size(), 2u);
}

TEST_F(SceneTest, AComponentThatDestroysItselfOnBeingToldLetsTheNextOneHearIt)
{
    SceneObject& object = SceneObject::Create("A");
    // The first letter serves as a number to tell the three components of one object apart.
    for (const char* name : {"first", "second", "third"})
        object.AddComponent<Narrator>().number = name[0];
    std::vector<int> told;
    object.Notify<Narrator>([&](Narrator& narrator) {
        told.push_back(narrator.number);
        // Removing the first moves the others up by one, so a plain walk by index would go on to
        // "third" and miss "second".
        if (narrator.number == 'f')
            DestroyImmediately(narrator);
    });
    EXPECT_THAT(told, ElementsAre('f', 's', 't'));
}

TEST_F(SceneTest, ATaskOutlivesDisablingButNotDeactivation)
{
    Narrator& owner = NewNarrator();
    int ticks = 0;
    owner.StartTask([&]() -> Task {
        // The count rises after a wait ends, not before it. The task runs to its first wait when
        // started, so three steps give three ticks.
        for (;; ++ticks)
            co_await NextFrame();
    });
    owner.SetEnabled(false);
    driver.Step(3);
    // Deactivation ends the task for good: activating the object again does not resume it, and the
    // three steps that follow add nothing to the count.
    owner.SetActive(false);
    owner.SetActive(true);
    driver.Step(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SceneTest, WaitsFollowTheirOwnClocksAndExceptionsReachTheCaller)
{
    const auto failing = []() -> Task {
        co_await RealSeconds(1);
        throw std::runtime_error{"real"};
    };
    // At half speed a scaled second lasts two real ones. After 1.9 seconds the scaled clock stands
    // at 0.95, and after 2.1 at 1.05, so the second task wakes between the two checks.
    Time::SetScale(0.5f);
    Tasks::Start([&]() -> Task {
        try {
            // The exception is thrown a second later, in the inner task, and comes out of this
            // co_await, where an ordinary catch can take it.
            co_await failing();
        } catch (const std::runtime_error& error) {
            story.emplace_back(error.what());
        }
    });
    Tasks::Start([]() -> Task {
        co_await Seconds(1);
        story.emplace_back("scaled");
    });
    driver.Wait(1.9f);
    EXPECT_THAT(story, ElementsAre("real"));
    driver.Wait(0.2f);
    EXPECT_THAT(story, ElementsAre("real", "scaled"));
}

TEST(Time, CountsTicksFromTheStartOfTheYearOne)
{
    // The argument is in milliseconds from 1970 and the result in units of 100 nanoseconds, 10,000
    // to the millisecond. For the year 2000 that is (62,135,596,800,000 + 946,684,800,000) *
    // 10,000.
    EXPECT_EQ(Time::TicksSinceYearOne(-62'135'596'800'000), 0);
    EXPECT_EQ(Time::TicksSinceYearOne(946'684'800'000), 630'822'816'000'000'000); // 1 January 2000
}

TEST_F(SceneTest, ACloneRepointsInnerReferencesAndKeepsOuterOnes)
{
    SceneObject& root = Make(R"(
children:
  - name: Row
    Narrator: {number: 7, peer: Cell, objects: [., ../Other]}
    children: [{name: Cell, Narrator: {}}]
  - name: Other
)");
    // Cloning a component clones its whole object with the children, and gives back the matching
    // component of the copy.
    const Narrator& copy = Instantiate(*root.Child(0).GetComponent<Narrator>(), &root);
    EXPECT_EQ(copy.number, 7);
    EXPECT_EQ(&copy.peer->Owner(), &copy.Owner().Child(0));
    EXPECT_EQ(copy.objects[0], &copy.Owner());
    // Other lies outside the cloned Row, so the copy keeps pointing at the original object.
    EXPECT_EQ(copy.objects[1], root.Find("Other"));
}

TEST_F(SceneTest, TransformsComposeAndCanKeepTheirPlaceInTheWorld)
{
    SceneObject& root =
        Make("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{position: [0, 0, 1]}]}");
    SceneObject& child = root.Child(0);
    // The child's offset of 1 along z is doubled by the scale and turned onto x by the rotation,
    // which gives 10 + 2 = 12. The tolerance is there because a quarter turn is not exact in
    // floats.
    EXPECT_LT(distance(child.Position(), Vec3{12, 0, 0}), 1e-5);
    root.SetLocalPosition({0, 5, 0});
    // The second argument keeps the place in the world. Without a parent, local and world values
    // are the same, so the local ones must take over the root's offset, turn and scale.
    child.SetParent(nullptr, true);
    EXPECT_LT(distance(child.LocalPosition(), Vec3{2, 5, 0}), 1e-5);
    EXPECT_LT(distance(child.Forward(), Axis::Right), 1e-5);
    EXPECT_EQ(child.LocalScale(), Vec3{2});
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors)
{
    SceneObject& root = Make(R"(
anchor: bottom-left
size: [1000, 500]
children:
  - {anchor: top-right, at: [-10, -20], size: [100, 50]}
  - {anchor: stretch-bottom, margin: [30, 0, 70, 0], size: [0, 40]}
)");
    // Resizing after the build shows that the children follow. The right edge is now at 800, so
    // the first child ends at 800 - 10 = 790 and starts 100 before it, and the second stretches
    // from 30 to 800 - 70 = 730.
    root.AsRect()->SetWidth(800);
    EXPECT_EQ(root.Child(0).AsRect()->ScreenRect(), (Rect{{690, 430}, {790, 480}}));
    EXPECT_EQ(root.Child(1).AsRect()->ScreenRect(), (Rect{{30, 0}, {730, 40}}));
}

TEST_F(SceneTest, TemplatesAreComposedFromAKitAndATheme)
{
    Author("Kit/Theme", "sizes: {big: 9, small: 2}");
    // The inner ${style} is replaced first: "small" makes $sizes.small, which the theme gives as
    // 2, and "big" makes $sizes.big, which is 9.
    Author("Kit/Card", R"(
params: {style: small, badge: false}
Narrator: {number: "$sizes.${style}", peer: Title}
children:
  - {name: Badge, when: $badge}
  - {name: Body, slot: true, children: [{name: Title, Narrator: {number: 1}}]}
)");
    SceneObject& root = Make(R"(
children:
  - {name: Plain, use: Kit/Card}
  - name: Rich
    use: Kit/Card
    with: {style: big, badge: true}
    override: {Title: {Narrator: {number: 5}}}
    children: [{name: Extra}]
)");
    const Narrator& rich = *root.Find("Rich")->GetComponent<Narrator>();
    EXPECT_EQ(root.Find("Plain")->GetComponent<Narrator>()->number, 2);
    EXPECT_EQ(rich.number, 9);
    // The override reaches Title by name inside the used template and replaces its 1, and the peer
    // reference leads to that same object.
    EXPECT_EQ(rich.peer->number, 5);
    EXPECT_FALSE(root.Find("Plain/Badge"));
    EXPECT_TRUE(root.Find("Rich/Badge"));
    // Extra is written directly below Rich but lands in Body, the child that the card marks as its
    // slot.
    EXPECT_TRUE(root.Find("Rich/Body/Extra"));
}

TEST_F(SceneTest, ASlotIsPassedOnOnlyWhereAnObjectStandsForItsTemplatesOwn)
{
    Author("Kit/Theme", "{}");
    Author("Kit/Panel", "children: [{name: Body, slot: true}]");
    Author("Kit/Dialog", "{use: Kit/Panel, children: [{name: Buttons, slot: true}]}");
    Author("Kit/Frame", "{use: Kit/Panel, children: [{name: Caption}]}");
    // Both children bring a Body that is a slot in their own template. The mark on Inner decides
    // which of them receives what a user of Nested adds.
    Author("Kit/Nested", R"(
children:
  - {name: Side, use: Kit/Panel}
  - {name: Inner, use: Kit/Panel, slot: true}
)");
    SceneObject& root = Make(R"(
children:
  - {name: D, use: Kit/Dialog, children: [{name: A}]}
  - {name: F, use: Kit/Frame, children: [{name: B}]}
  - {name: N, use: Kit/Nested, children: [{name: C}]}
)");
    EXPECT_TRUE(root.Find("D/Body/Buttons/A")) << "a root whose children bring a slot makes that one its own";
    EXPECT_TRUE(root.Find("F/Body/Caption"));
    EXPECT_TRUE(root.Find("F/Body/B")) << "a root with no slot of its own passes on the used one";
    EXPECT_TRUE(root.Find("N/Inner/Body/C")) << "a child marked as the slot passes on the slot of what it uses";
    EXPECT_FALSE(root.Find("N/Side/Body/C"));
}

TEST_F(SceneTest, AMistakeInATemplateNamesItsFileAndLine)
{
    const char* mistakes[] = {
        "Narator: {}",     "Narrator: {numbr: 1}", "Narrator: {peer: Nobody}",   "use: Kit/Nothing",
        "layer: $missing", "anchor: middle",       "Narrator: {objects: [Twin]}"};
    for (int index = 0; const char* mistake : mistakes) {
        const std::string path = fmt::format("Bad{}", index++);
        // The mistake goes on the second line, so the reported line can be checked. The two
        // objects named Twin on the first line are valid, and make the last mistake an ambiguous
        // name.
        Author(path, fmt::format("children: [{{children: [name: Twin]}}, {{children: [name: Twin]}}]\n{}", mistake));
        EXPECT_FALSE(Resources::LoadTemplate(path)) << mistake;
        // Exactly one error is wanted for each mistake, and taking it leaves the list empty for
        // the next.
        EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr(path + ".yaml:2: "))) << mistake;
    }
    EXPECT_THAT(story, IsEmpty()) << "no hook runs on a template";
}

TEST_F(SceneTest, AMistakeGivenToAUsedTemplateNamesTheObjectThatGaveIt)
{
    Author("Kit/Theme", "{}");
    Author("Kit/Teller", "{params: {peer: '', number: 0}, Narrator: {peer: $peer, number: $number}}");
    // Hands its parameter on, so that a wrong name given to it is discovered two templates further
    // down.
    Author("Kit/Frame", "{params: {peer: ''}, children: [{name: Inner, use: Kit/Teller, with: {peer: $peer}}]}");
    // The case with number -1 needs this: the value fits its field, and Narrator::Validate is what
    // refuses it.
    Resources::EnableValidation();
    const char* mistakes[] = {"{use: Kit/Teller, with: {peer: Nobody}}", "{use: Kit/Teller, with: {number: -1}}",
                              "{use: Kit/Frame, with: {peer: Nobody}}"};
    for (int index = 0; const char* mistake : mistakes) {
        const std::string path = fmt::format("Given{}", index++);
        Author(path, fmt::format("children:\n  - {}", mistake));
        EXPECT_FALSE(Resources::LoadTemplate(path)) << mistake;
        // The file that gave the value comes first and the one where it failed second. For the
        // last mistake the frame between them is not named there.
        EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr(path + ".yaml:2: through Kit/Teller.yaml:1: ")))
            << mistake;
    }
}

TEST_F(SceneTest, LoadingASceneSparesWhatIsKept)
{
    Author("Scenes/0_First", "[{name: Kept}, {name: Dropped}]");
    Author("Scenes/1_Second", "[{name: One, Narrator: {peer: Two}}, {name: Two, Narrator: {}}]");
    Scene::Load(0);
    driver.Step();
    Scene::KeepAcrossLoads(*Scene::Find("Kept"));
    Scene::Load(1);
    driver.Step();
    EXPECT_TRUE(Scene::Find("Kept"));
    EXPECT_FALSE(Scene::Find("Dropped"));
    // One's narrator must be the first found, since Two's has no peer. The reference leads from
    // one root to another that comes later in the file.
    EXPECT_EQ(&Scene::FindFirst<Narrator>()->peer->Owner(), Scene::Find("Two"));
}

TEST_F(SceneTest, OnlyTheLastTwoScenesStayBuilt)
{
    for (const char* scene : {"0_First", "1_Second", "2_Third"})
        Author(fmt::format("Scenes/{}", scene), "[{name: Old}]");
    for (int scene : {0, 1, 2}) {
        Scene::Load(scene);
        driver.Step();
    }
    for (const char* scene : {"0_First", "1_Second", "2_Third"})
        Author(fmt::format("Scenes/{}", scene), "[{name: New}]");
    // Scenes 1 and 2 are still built from the old files. Going to 1 uses its old build, going to 0
    // builds anew and pushes out 2, 1 is still there, and 2 then has to be read again and shows
    // the new file.
    const std::pair<int, const char*> visits[] = {{1, "Old"}, {0, "New"}, {1, "Old"}, {2, "New"}};
    for (const auto& [scene, name] : visits) {
        Scene::Load(scene);
        driver.Step();
        EXPECT_TRUE(Scene::Find(name)) << "scene " << scene << " should show " << name;
    }
}

TEST_F(SceneTest, AClipMovesItsTargetAndEnds)
{
    SceneObject& root = Make(R"(
Animation:
  clips: [{name: Grow, tracks: [{target: Dot, property: scale, ease: Linear, keys: [[0, 1], [1, [3, 5, 1]]]}]}]
children: [name: Dot]
)");
    Animation& animation = *root.GetComponent<Animation>();
    ASSERT_TRUE(animation.Play("Grow"));
    // Thirty frames are half of the clip's second, so y has gone halfway from 1 to 5. The key
    // written as a single 1 stands for that scale on all three axes.
    driver.Step(30);
    EXPECT_NEAR(root.Child(0).LocalScale().y, 3, 1e-3);
    driver.Wait(1);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(root.Child(0).LocalScale(), (Vec3{3, 5, 1}));
}

TEST_F(SceneTest, AClipWhoseTargetIsGoneLeavesTheRestAlone)
{
    SceneObject& root = Make(R"(
Animation:
  clips: [{name: Grow, tracks: [{target: Dot, property: scale, ease: Linear, keys: [[0, 1], [1, [3, 5, 1]]]}]}]
children: [name: Dot]
)");
    DestroyImmediately(root.Child(0));
    ASSERT_TRUE(root.GetComponent<Animation>()->Play("Grow"));
    driver.Wait(1);
    // Without its target the track must not fall back on the object that holds the animation.
    EXPECT_EQ(root.LocalScale(), Vec3{1});
}

} // namespace
