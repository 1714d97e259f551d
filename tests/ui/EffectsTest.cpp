/*
 * Checks the visual effects in simulated time: shakes, resolution steps, the tuner that lowers
 * quality on slow machines, the mirror camera and homing movement. Objects are built from short
 * scene texts, stepped frame by frame and compared with exact poses. The tuner, the resolution and
 * the frame rate are static values, while frameSeconds sets how fast the machine seems to be.
 */
#include "engine/device/Screen.h"
#include "engine/scene/RectTransform.h"
#include "ui/UiFixture.h"
#include "ui/effects/CameraFX.h"
#include "ui/effects/CameraFX_Optimizer.h"
#include "ui/effects/CameraFX_Reflection.h"
#include "ui/effects/Fps.h"
#include "ui/effects/Movement.h"
#include "ui/effects/Shaker.h"
#include "ui/effects/ShakerBroadcaster.h"

using namespace Halvik::Effects;
using namespace Halvik::Widgets;
using testing::ElementsAre;

namespace {

// The floor lies at height 5, so that a reflection computed about the origin gives a wrong place.
constexpr const char* Mirror = R"(
children:
  - {name: Floor, position: [0, 5, 0]}
  - {name: Mirror, Camera: {}, CameraFX_Reflection: {reflectionAnchor: Floor}})";

using ToolkitEffects = UiFixture;

TEST_F(ToolkitEffects, OverlappingShakesEndInTheFirstRestPoseEvenWhilePaused)
{
    auto& shaker =
        Make<Shaker>("{position: [1, 2, 3], Shaker: {moveRange: [1, 1, 1], rotateRange: [0, 0, 20], mode: Perlin}}");
    SceneObject& object = shaker.Owner();
    // Before its first frame, which must not switch the shake off.
    shaker.Shake(3);
    Wait(1);
    EXPECT_NE(object.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_NE(object.LocalRotation(), Quat{});

    // Changed in the middle of the shake. This shaker has no scale range, so it must not bring
    // back the scale of 1 that it started with.
    object.SetLocalScale(Vec3{2});
    // Starts while the first shake still has the object displaced. Taking that pose as the one to
    // return to would leave the object off its place for good.
    shaker.Shake(0.5f);
    // From here the game time stands still, so the shake can end only if it counts real time.
    Time::SetScale(0);
    Wait(0.6f);
    // Only 1.6 seconds have gone since the 3 second shake began, so the later call has replaced
    // its remaining time.
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(object.LocalRotation(), Quat{});
    EXPECT_EQ(object.LocalScale(), Vec3{2});
    EXPECT_FALSE(shaker.IsEnabled());
}

TEST_F(ToolkitEffects, ABroadcastReachesTheShakersOfItsTag)
{
    SceneObject& panel = Spawn("{tag: Hud, anchor: center, size: [80, 40], UiShaker: {sizeRange: [10, 0]}}");
    SceneObject& other = Spawn("Shaker: {scaleRange: [1, 1, 1]}");
    // A destroyed shaker with the same tag must not disturb the broadcast.
    Destroy(Spawn("{tag: Hud, Shaker: {}}"));
    Step(2);

    Make<ShakerBroadcaster>("ShakerBroadcaster: {targetTag: Hud}").ShakeAll(1);
    Step(2);
    EXPECT_NE(panel.AsRect()->Width(), 80);
    // A size range of 10 moves the width by at most 5 to either side.
    EXPECT_NEAR(panel.AsRect()->Width(), 80, 5);
    EXPECT_EQ(other.LocalScale(), Vec3{1});

    // With no tag given the broadcast reaches every shaker, also the one left out before.
    Make<ShakerBroadcaster>("ShakerBroadcaster: {}").ShakeAll(1);
    Step(2);
    EXPECT_NE(other.LocalScale(), Vec3{1});
    Wait(1);
    EXPECT_EQ(panel.AsRect()->Width(), 80);
}

TEST_F(ToolkitEffects, AResolutionStepScalesTheRenderingAndNotTheWindow)
{
    Screen::SetSize({1125, 1080});
    // Each step takes a tenth off 1125, and halves round to the even number: 1012.5 gives 1012,
    // but 787.5 gives 788. Steps are held between 0 and 8, so -3 leaves the full width and 12
    // gives a fifth of it, 225.
    for (const auto& [step, width] : {std::pair{-3, 1125}, {1, 1012}, {3, 788}, {5, 562}, {12, 225}}) {
        CameraFX::SetResolution(step);
        EXPECT_EQ(Screen::RenderSize().x, width) << step;
    }
    EXPECT_EQ(CameraFX::Resolution(), 8);
    EXPECT_EQ(Screen::Size().x, 1125);
}

TEST_F(ToolkitEffects, OnASlowMachineTheTunerGivesUpResolutionThenTheMirrorThenResolution)
{
    // The Ref turns empty once the mirror is destroyed, which removes the "+" from the states
    // below.
    const Ref<CameraFX_Reflection> mirror = Make<CameraFX_Reflection>(Mirror);
    Spawn("CameraFX_Optimizer: {}");
    frameSeconds = 1.0f / 40;
    // Passes the tuner's start, so that each wait in the loop covers one comparison.
    Wait(3.6f);
    std::vector<std::string> states;
    for (int comparison = 0; comparison < 6; ++comparison) {
        EXPECT_TRUE(CameraFX_Optimizer::IsRunning);
        Wait(2.1f);
        states.push_back(fmt::format("{}{}", CameraFX::Resolution(), mirror ? "+" : ""));
    }
    // Resolution drops twice, then the mirror goes, then resolution drops once more. The sixth
    // comparison changes nothing and ends the tuning.
    EXPECT_THAT(states, ElementsAre("0+", "1+", "2+", "2", "3", "3"));
    EXPECT_FALSE(CameraFX_Optimizer::IsRunning);
    EXPECT_EQ(CameraFX_Optimizer::Step, 6);

    // The decision outlives the tuner: a mirror made afterwards is switched off on its first
    // frame.
    const auto& later = Make<CameraFX_Reflection>(Mirror);
    Step(1);
    EXPECT_FALSE(later.Owner().IsActive());
}

TEST_F(ToolkitEffects, TheTunerEndsOnASmoothMachineAndWhenItIsDestroyed)
{
    SceneObject& first = Spawn("CameraFX_Optimizer: {}");
    Step(1);
    // The flag is static, so the tuner has to clear it when it is destroyed in the middle of its
    // work.
    DestroyImmediately(first);
    EXPECT_FALSE(CameraFX_Optimizer::IsRunning);

    // A reduced resolution from before must be taken back to full on a machine that is fast
    // enough.
    CameraFX::SetResolution(4);
    Spawn("{CameraFX_Optimizer: {}, Fps: {}}");
    frameSeconds = 1.0f / 55;
    Wait(8);
    EXPECT_FALSE(CameraFX_Optimizer::IsRunning);
    EXPECT_EQ(CameraFX::Resolution(), 0);
    // Comes to about 57.0 for a machine at 55 frames a second: 28 frames last 0.509 seconds, and
    // that time is multiplied by 28 and by 4.
    EXPECT_NEAR(Fps::Current, 28 / 55.0 * 28 * 4, 0.1);
}

TEST_F(ToolkitEffects, TheMirrorCameraIsRightForAPlaneOffTheOrigin)
{
    Spawn("{tag: MainCamera, position: [1, 8, 2], rotation: [30, 0, 0], Camera: {}}");
    auto& mirror = Make<CameraFX_Reflection>(Mirror);
    mirror.ComputeCameraReflection();
    // The camera stands 3 above the plane at 5, so its image stands 3 below, at 2. The pitch of 30
    // turns into -30 and the up direction points down.
    EXPECT_LT(distance(mirror.Owner().Position(), Vec3{1, 2, 2}), 1e-4);
    EXPECT_LT(distance(mirror.Owner().Forward(), Euler(-30, 0, 0) * Axis::Forward), 1e-4);
    EXPECT_LT(mirror.Owner().Up().y, 0);
}

TEST_F(ToolkitEffects, AHomingObjectSwervesArrivesAndStays)
{
    auto& movement = Make<Movement>(R"(
children:
  - {name: Goal, position: [6, 0, 0]}
  - {name: Spark, Movement: {target: Goal, curvePath: {activate: true, x: [], y: [[0, 1]], z: []}}})");
    int arrivals = 0;
    movement.OnReachTarget.Add([&] { ++arrivals; });
    Wait(1.4f);
    // Start and goal both lie at height 0, so any height here comes from the curve.
    EXPECT_GT(movement.Owner().Position().y, 0.1f);
    EXPECT_EQ(arrivals, 0);
    Wait(5);
    EXPECT_LT(distance(movement.Owner().Position(), Vec3{6, 0, 0}), 1e-3);
    // The event is raised again while the object rests at its goal, so a handler must bear
    // repeated calls.
    EXPECT_GT(arrivals, 1);

    // The object is its own target. A direction taken from a distance of zero would be NaN, which
    // never compares equal to the expected position.
    const SceneObject& resting = Spawn("Movement: {target: ., curvePath: {activate: true}}");
    Step(3);
    EXPECT_EQ(resting.Position(), Vec3{});
}

} // namespace
