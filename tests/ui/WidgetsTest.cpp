/*
 * Exercises the toolkit's widgets on small object trees spawned from YAML. The tests call handlers
 * directly or advance the engine with Step and Wait, then compare colours, positions and active
 * children with values that can be worked out by hand. Where the time scale is set to 0, only a
 * widget that runs on real time can still move.
 */
#include "core/helpers/TransformEx.h"
#include "engine/device/Preferences.h"
#include "ui/UiFixture.h"
#include "ui/localization/LocalKit.h"
#include "ui/widgets/BezierLine.h"
#include "ui/widgets/FlyingNumber.h"
#include "ui/widgets/UIColorAnimation.h"
#include "ui/widgets/UIDragable.h"
#include "ui/widgets/UIMover.h"
#include "ui/widgets/UIParticleSystem.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/UiButtonToggleGroup.h"
#include "ui/widgets/UiChangeNumber.h"
#include "ui/widgets/UiMapImage.h"
#include "ui/widgets/UiScrollSnapItem.h"

using testing::ElementsAre;

namespace {

using Widgets = UiFixture;

/// The names of the children that are switched on, run together.
std::string ActiveChildren(const SceneObject& parent)
{
    std::string names;
    // Reads each child's own switch, so an inactive parent does not empty the result. The names
    // come in the order of the children.
    for (const SceneObject* child : parent.Children())
        names += child->IsActiveSelf() ? child->Name() : "";
    return names;
}

TEST_F(Widgets, APickerClampsRemembersAndNamesItsValues)
{
    Halvik::Localization::LocalKit::LoadFromJson(R"({"laps": ["{0} laps"], "none": ["None"], "one": ["One"]})");
    // The key is made of the parent's name and the object's own. The stored 9 exceeds maxValue, so
    // the picker has to start at 2.
    Preferences::SetInt("Race.UiChangeNumber.Laps.CurrentValue", 9);
    auto& picker = Make<UiChangeNumber>(R"(
children:
  - name: Race
    children:
      - name: Laps
        anchor: center
        Label: {}
        LocalTextUi: {target: ., stringKey: laps}
        UiChangeNumber: {label: ., increaseButton: More, decreaseButton: Less, maxValue: 2, labels: [none, one]}
        children: [{name: More, anchor: center, Button: {}}, {name: Less, anchor: center, Button: {}}])");
    std::vector<std::string> shown;
    picker.OnChanged.Add([&] { shown.push_back(picker.GetComponent<Label>()->text); });
    for (Button* button :
         {picker.increaseButton, picker.decreaseButton, picker.decreaseButton, picker.decreaseButton}) {
        Step(1);
        button->onClick();
    }
    // Four clicks give five entries because the loaded value is reported too. Increasing at 2
    // stays at 2 but still notifies, then the value falls to 1 and 0 and stays there. The values 0
    // and 1 use their own labels, and 2 falls back to the pattern with the number.
    EXPECT_THAT(shown, ElementsAre("2 laps", "2 laps", "One", "None", "None"));
    // The fallback of 9 differs from the expected 0, so a missing key would fail.
    EXPECT_EQ(Preferences::GetInt("Race.UiChangeNumber.Laps.CurrentValue", 9), 0);
}

TEST_F(Widgets, AMapPictureShowsTheOverlaysOfItsSky)
{
    auto& picture = Make<UiMapImage>(R"(
UiMapImage: {mapImages: M, nightImage: N, rainImage: R, snowImage: S}
children: [{name: M, children: [{name: A}, {name: B}]}, {name: N}, {name: R}, {name: S}])");
    // Skies 0 to 2 are plain, rain and snow, and 3 to 5 repeat them with the night image. Sky 4,
    // for example, shows N and R over M.
    for (int sky = 0; const char* overlays : {"M", "MR", "MS", "MN", "MNR", "MNS"})
        EXPECT_EQ(ActiveChildren(picture.Setup(1, sky++).Owner()), overlays);
    // Map 1 selects the second picture, and the first is switched off.
    EXPECT_EQ(ActiveChildren(picture.Owner().Child(0)), "B");
}

TEST_F(Widgets, ATappedItemGlidesIntoViewInRealTime)
{
    auto& item = Make<UiScrollSnapItem>(R"(
anchor: center
size: [300, 400]
ScrollView: {content: List}
children:
  - name: List
    anchor: top
    size: [300, 2000]
    children: [{name: Item, anchor: top, at: [0, -500], Button: {}, UiScrollSnapItem: {}}])");
    // Stops game time, so the glide can advance only on real time.
    Time::SetScale(0);
    Step(1);
    item.button->onClick();
    Wait(0.12f);
    // About half of the 270 units are covered after 0.12 seconds. The wide tolerance leaves room
    // for easing and frame steps.
    EXPECT_NEAR(item.scroller->content->AnchoredPosition().y, 135, 35);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(item.scroller->content->AnchoredPosition().y, 270);
}

TEST_F(Widgets, AHighlightRunsThroughGraphicsOrElseThroughChildren)
{
    // These children have images, so the highlight recolours them. The frames below have none, so
    // their children are switched on in turn.
    SceneObject& lights = Spawn(R"(
UiSequentialColor: {objects: ., highlightColor: "#f00"}
children: [{name: A, anchor: center, Image: {}}, {name: B, anchor: center, Image: {}}])");
    SceneObject& frames = Spawn("{UiSequentialColor: {objects: .}, children: [{name: A}, {name: B}]}");
    // An empty list has nothing to highlight and must get through the waits below without failing.
    Spawn("UiSequentialColor: {objects: .}");
    for (const std::string lit : {"A", "B", "A"}) {
        EXPECT_EQ(ActiveChildren(frames), lit);
        EXPECT_EQ(Part<Image>(lights, "A").color, lit == "A" ? Color::Red : Color::White);
        // Slightly more than a second, enough to move the highlight by one. The third round checks
        // that it wraps from B to A.
        Wait(1.1f);
    }
}

TEST_F(Widgets, AFlyingNumberFliesFadesAndEndsEvenWhenItWasNeverActive)
{
    // Starts inactive, so Play has to switch the object on itself.
    auto& number = Make<FlyingNumber>(
        "{active: false, FlyingNumber: {}, children: [{name: A, TextMesh: {}}, {name: B, TextMesh: {}}]}");
    number.Play(7, {0, 0, 0}, {0, 4, 0}, 1, 0.4f);
    Wait(0.8f);
    EXPECT_EQ(ActiveChildren(number.Owner()), "B");
    // After 0.8 of a 1 second flight the number is at 0.8 * 4 = 3.2. The fade takes the last 0.4
    // seconds, of which 0.2 remain, hence an alpha of 0.5.
    EXPECT_NEAR(number.Owner().LocalPosition().y, 3.2, 0.01);
    EXPECT_NEAR(Part<TextMesh>(number.Owner(), "B").color.a, 0.5, 0.01);
    Wait(0.3f);
    EXPECT_FALSE(number.Owner().IsActive());
}

TEST_F(Widgets, TabsChangeOnlyWithinTheirGroup)
{
    // The explicit auto& return type hands back the spawned tab itself and not a copy. Doubled
    // braces are literal ones to fmt.
    const auto makeTab = [&](int group) -> auto& {
        return Make<UiButtonToggleGroup>(fmt::format(
            "{{anchor: center, Image: {{color: '#f00'}}, Button: {{}}, UiButtonToggleGroup: {{groupId: {}}}}}", group));
    };
    auto &first = makeTab(0), &second = makeTab(0), &other = makeTab(1);
    Step(1);
    second.button->onClick();
    EXPECT_EQ(first.image->color, first.button->disabledColor);
    EXPECT_EQ(second.image->color, Color::White);
    // A tab of another group keeps the red it was spawned with.
    EXPECT_EQ(other.image->color, Color::Red);
    // The tab passed here is not in group 0, so no tab of that group matches and the selected one
    // is dimmed as well.
    UiButtonToggleGroup::SetSelected(&other, 0);
    EXPECT_EQ(second.image->color, second.button->disabledColor);
}

TEST_F(Widgets, AMoverFollowsItsCurvePastTheDestinationAndBack)
{
    auto& mover = Make<UIMover>("{anchor: center, at: [10, 0], UIMover: {movement: [[0, 0], [0.5, 1.5], [1, 1]]}}");
    mover.SetDestination({110, 0, 0});
    Wait(0.5f);
    // Halfway through, the curve stands at 1.5, so x is 10 + 1.5 * 100 = 160, beyond the target of
    // 110.
    EXPECT_NEAR(mover.AsRect()->AnchoredPosition().x, 160, 0.1);
    Wait(1);
    EXPECT_EQ(mover.AsRect()->AnchoredPosition().x, 110);
}

TEST_F(Widgets, AColourAnimationWrapsByItsModeAndCopiesItsChannels)
{
    struct Case {
        const char* fields;
        float red;
        float alpha;
    };
    // At 1.3 seconds PingPong has come back to 0.7, Loop has started over at 0.3 and Once stays at
    // 1. A channel that is not copied keeps the 0.5 of the image.
    for (const auto& [fields, red, alpha] :
         {Case{"wrapMode: PingPong", 0.7f, 0.7f}, Case{"wrapMode: Loop, copyMode: RGB", 0.3f, 0.5f},
          Case{"wrapMode: Once, copyMode: A", 0.5f, 1}}) {
        // A random start time would make the sampled colours unpredictable, so it is turned off.
        const auto& image = Make<Image>(fmt::format(R"(
anchor: center
Image: {{color: [0.5, 0, 0, 0.5]}}
UIColorAnimation: {{randomTime: false, gradient: [[0, "#00000000"], [1, "#ff0000ff"]], {}}})",
                                                    fields));
        Wait(1.3f);
        EXPECT_NEAR(image.color.r, red, 0.05) << fields;
        EXPECT_NEAR(image.color.a, alpha, 0.05) << fields;
    }
}

TEST_F(Widgets, AListStacksItsActiveRowsAndHidesThoseOutOfView)
{
    SceneObject& list = Spawn(R"(
anchor: center
size: [100, 100]
children:
  - name: List
    anchor: top
    UIContentSizeFitter: {options: [Automatic, ItemPosition, ContentSize], padding: 10, space: 5}
    UIVerticalOptimizer: {}
    children:
      - {name: A, anchor: top, size: [100, 50], children: [{name: Face}]}
      - {name: Off, anchor: top, active: false}
      - {name: B, anchor: top, size: [100, 60]}
      - {name: C, anchor: top, size: [100, 70], children: [{name: Face}]})")
                            .Child(0);
    Step(1);
    // C starts below the padding, A, B and two gaps: 10 + 50 + 5 + 60 + 5 = 130. The inactive row
    // takes neither height nor a gap.
    EXPECT_EQ(list.Find("C")->AsRect()->AnchoredPosition().y, -130);
    // The 130 above C, its own 70 and the lower padding of 10.
    EXPECT_EQ(list.AsRect()->Height(), 210);
    // The view is 100 high and C begins at 130, so its contents are hidden. The row object itself
    // stays and keeps its place in the layout.
    EXPECT_TRUE(list.Find("A/Face")->IsActive() && !list.Find("C/Face")->IsActive());

    // Moving up by 60 puts the bottom of A exactly on the view's upper edge, which counts as out
    // of view, and the top of C at 70, inside it.
    TransformEx::SetAnchordPositionY(list, 60);
    Step(1);
    EXPECT_TRUE(!list.Find("A/Face")->IsActive() && list.Find("C/Face")->IsActive());
}

TEST_F(Widgets, ADragSnapsHalvesToEvenStaysInBoundsAndCanBeCancelled)
{
    using Halvik::UIDragable;
    auto& handle = Make<UIDragable>(R"(
anchor: center
children:
  - name: Handle
    anchor: center
    UIDragable: {snap: {activated: true, threshold: [10, 0]}, bound: {activated: true, max: [50, 5]}})");
    std::vector<int> events;
    handle.OnStateChanged.Add([&](UIDragable::State state) {
        // Records the rounded x position, or -1 for the end of the drag.
        events.push_back(state == UIDragable::State::EndDrag ? -1 : RoundToInt(handle.Position().x));
    });

    PointerEvent pointer{.position = {100, 0}, .dragTarget = handle.Owner()};
    handle.OnBeginDrag(pointer);
    // The drag began at 100, so the offsets are 25, 35 and 300. In steps of 10 the halves 2.5 and
    // 3.5 round to the even 2 and 4, giving 20 and 40, and the last is held at the bound of 50.
    for (const float x : {125.0f, 135.0f, 400.0f}) {
        pointer.position.x = x;
        handle.OnDrag(pointer);
    }
    UIDragable::CancelDrag();
    // A move after the cancellation must not add an event.
    handle.OnDrag(pointer);
    EXPECT_THAT(events, ElementsAre(0, 20, 40, 50, -1));
    EXPECT_FALSE(handle.IsDragging() || pointer.dragTarget);
}

TEST_F(Widgets, ABarAndABezierLineTakeTheirShapes)
{
    auto& bar = Make<Halvik::UIProgressBar>("{anchor: center, size: [200, 10], UIProgressBar: {}}");
    // Each row holds a value, a maximum and the expected width out of 200. The order matters: a
    // maximum of 0 leaves the 50 of the row before. Values outside the range are clamped to an
    // empty or a full bar.
    for (const Vec3& row : {Vec3{1, 4, 50}, Vec3{1, 0, 50}, Vec3{-1, 4, 0}, Vec3{9, 4, 200}}) {
        bar.Set(row.x, row.y);
        EXPECT_EQ(bar.AsRect()->Width(), row.z);
    }

    auto& line = Make<Halvik::BezierLine>(R"(
LineRenderer: {points: [[9, 9, 9], [9, 9, 9], [9, 9, 9]]}
BezierLine: {startDirection: [0, 4, 0], endDirection: [0, 4, 0]})");
    line.SetEndPoint({8, 0, 0});
    // The line keeps its three points and replaces their positions. Halfway along, the control
    // points (0, 4) and (8, 4) give x = 3 + 1 = 4 and y = 3/8 * 4 + 3/8 * 4 = 3.
    EXPECT_THAT(line.liner->points, ElementsAre(Vec3{0, 0, 0}, Vec3{4, 3, 0}, Vec3{8, 0, 0}));
}

TEST_F(Widgets, InterfaceParticlesRunInRealTimeThroughTheirSheet)
{
    using Halvik::UIParticleSystem;
    auto& graphic = Make<UIParticleSystem>(
        "{anchor: center, ParticleSystem: {sheet: {enabled: true, columns: 4, rows: 2}}, UIParticleSystem: {}}");
    Time::SetScale(0);
    Wait(0.5f);
    EXPECT_FALSE(graphic.GetComponent<ParticleSystem>()->Particles().empty());
    EXPECT_EQ(graphic.GetComponent<ParticleRenderer>()->SharedMaterial()->GetShader()->Path(), "Halvik/UI/Hidden");
    // At 0.6 of its life the particle shows cell 4 of 8, since 0.6 * 8 = 4.8. That is the first
    // column of the second row.
    EXPECT_EQ(graphic.TextureRect({.remainingLife = 0.4f, .startLife = 1}), (Rect{{0, 0.5f}, {0.25f, 1}}));

    // Without a particle system beside it the widget switches itself off.
    EXPECT_FALSE(Make<UIParticleSystem>("{anchor: center, UIParticleSystem: {}}").IsEnabled());
}

} // namespace
