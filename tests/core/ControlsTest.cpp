/*
 * Drives the on-screen button, joystick and steering wheel with posted touches and checks what
 * they leave in InputManager and how their pictures move. Each test first calls Place, which
 * builds the control that Touch and PlaceOf then work on. InputManager's state is static, so it
 * outlives the controls that write to it.
 */
#include "core/CoreFixture.h"
#include "core/input/InputScreenButton.h"
#include "core/input/InputScreenJoystick.h"

namespace {

using namespace Halvik;
using Phase = TouchEvent::Phase;

class Controls : public CoreFixture {
protected:
    /// A control in the middle of a canvas, with the children Base and Stick.
    void Place(std::string_view component)
    {
        // The doubled braces come out as single ones; the lone pair takes the component under
        // test.
        control = Spawn(fmt::format(R"(anchor: stretch
Canvas: {{}}
children:
  - anchor: center
    size: [600, 600]
    Image: {{blocksInput: true}}
    {}
    children: [{{name: Base, anchor: center, Image: {{}}}}, {{name: Stick, anchor: center, Image: {{}}}}])",
                                    component))
                      .Child(0);
        Step();
    }

    // The point is in the control's own coordinates. The step lets a frame handle the touch before
    // the caller checks anything.
    void Touch(Phase phase, Vec2 point = {})
    {
        Input::Post(TouchEvent{0, phase, control->TransformPoint({point, 0})});
        Step();
    }

    Vec2 PlaceOf(std::string_view child) const { return control->Find(child)->AsRect()->AnchoredPosition(); }

    Ref<SceneObject> control;
};

MATCHER_P2(IsAt, x, y, "")
{
    // The tolerance grows with the length: 0.002 for a stick value of 1, about 0.16 for a position
    // 80 away.
    return distance(arg, Vec2(x, y)) < 0.002f * std::max(1.0f, length(arg));
}

Vec2 LeftStick()
{
    return {InputManager::JoystickLeft.horizontalValue, InputManager::JoystickLeft.verticalValue};
}

TEST_F(Controls, AHeldButtonClicksInOneFrameOnly)
{
    Place("InputScreenButton: {type: Boost, pressImage: Stick}");
    int clicks = 0;
    control->Components()[0]->StartTask([&]() -> Task {
        for (;; co_await NextFrame())
            clicks += InputManager::Boost.isPointerClick();
    });

    Touch(Phase::Began);
    // With the frame of the touch itself this makes ten frames, over which the press time reaches
    // 0.2 while the click counts once.
    Step(9);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(InputManager::Boost.pressTime, 0.2f, 1e-4f);
    EXPECT_TRUE(control->Find("Stick")->IsActive());
    Touch(Phase::Ended);
    EXPECT_FALSE(InputManager::Boost.isPointerDown || control->Find("Stick")->IsActive());

    control->GetComponent<InputScreenButton>()->intractable = false;
    Touch(Phase::Began);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AControlThatGoesWhilePressedLetsGo)
{
    Place("InputScreenButton: {type: Horn}");
    Touch(Phase::Began);
    ASSERT_TRUE(InputManager::Horn.isPointerHold);
    // No step follows, so the button must let go within the call itself, and without showing a
    // release.
    control->SetActive(false);
    EXPECT_FALSE(InputManager::Horn.isPointerDown || InputManager::Horn.isPointerHold ||
                 InputManager::Horn.isPointerUp);
    Touch(Phase::Ended);

    Place("InputScreenJoystick: {JoystickBase: Base, Stick: Stick}");
    Touch(Phase::Began);
    Touch(Phase::Moved, {80, 0});
    ASSERT_THAT(LeftStick(), IsAt(1, 0));
    DestroyImmediately(*control);
    EXPECT_FALSE(InputManager::JoystickLeft.isPointerDown);
    EXPECT_EQ(LeftStick(), Vec2{});
}

TEST_F(Controls, TheStickKeepsToItsShapeOrDragsItsBase)
{
    Place("InputScreenJoystick: {JoystickBase: Base, Stick: Stick, MoveBase: false, shape: Square}");
    auto& stick = *control->GetComponent<InputScreenJoystick>();
    const auto dragTo = [&](Vec2 point) {
        // Ending the drag before makes each one start from a new press, under the settings just
        // changed.
        Touch(Phase::Ended);
        Touch(Phase::Began);
        Touch(Phase::Moved, point);
    };

    dragTo({80, 10});
    // The square limits each axis to 50 by itself, so (80, 10) becomes (50, 10), or (1, 0.2) as a
    // value. The circle shortens the whole vector of length 80.6 instead, which gives (0.992,
    // 0.124).
    EXPECT_THAT(PlaceOf("Stick"), IsAt(50, 10));
    EXPECT_THAT(LeftStick(), IsAt(1, 0.2f));
    stick.shape = InputScreenJoystick::Shape::Circle;
    dragTo({80, 10});
    EXPECT_THAT(LeftStick(), IsAt(0.992f, 0.124f));
    stick.MoveBase = true;
    dragTo({80, 10});
    EXPECT_THAT(PlaceOf("Stick"), IsAt(80, 10));
    // The base follows by what exceeds the radius: 80.6 - 50 = 30.6.
    EXPECT_NEAR(length(PlaceOf("Base")), 30.6f, 0.1f);

    stick.JoystickMoveAxis = InputScreenJoystick::ControlMovementDirection::Vertical;
    stick.persistent = true;
    dragTo({80, -30});
    Touch(Phase::Ended, {80, -30});
    // Only the vertical part counts, -30 / 50 = -0.6. Being persistent, the value outlasts the
    // release though the stick's picture returns to the middle. Rounded as a direction it becomes
    // -1 along z.
    EXPECT_THAT(LeftStick(), IsAt(0, -0.6f));
    EXPECT_EQ(InputManager::JoystickLeft.Direction3DRoundedClamped(), Vec3(0, 0, -1));
    EXPECT_EQ(PlaceOf("Stick"), Vec2{});
}

TEST_F(Controls, TheWheelCountsWholeTurnsWhileItsPictureStopsAtTheLimit)
{
    Place("InputScreenSteering: {steeringTransform: Base, steeringSpeed: 100}");
    Touch(Phase::Began, {0, 200});
    // Four clockwise quarter turns add up to 360, whereas the first and last points alone would
    // show no turn at all.
    for (const Vec2& point : {Vec2{200, 0}, Vec2{0, -200}, Vec2{-200, 0}, Vec2{0, 200}})
        Touch(Phase::Moved, point);
    Wait(1);
    EXPECT_NEAR(InputManager::Steering.totalAngle, 360, 0.1f);
    // Angles wrap, so 290 is 70 degrees clockwise, where the picture stops.
    EXPECT_NEAR(control->Find("Base")->LocalEuler().z, 290, 0.1f);

    Touch(Phase::Ended, {0, 200});
    Step(9);
    EXPECT_EQ(InputManager::Steering.totalAngle, 0);
    // At 100 degrees a second the picture goes back 20 in 0.2 seconds, from -70 to -50, which
    // reads as 310. The total angle does not wait for it.
    EXPECT_NEAR(control->Find("Base")->LocalEuler().z, 310, 0.1f);
}

} // namespace
