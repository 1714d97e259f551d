/*
 * Turns the finger's place into the two axis values of a virtual stick and moves the images to
 * match. A press sets the centre of travel or moves the stick at once, drags go through MoveStick,
 * and a release puts both images back where OnCreate found them.
 */
#include "core/input/InputScreenJoystick.h"

#include "core/helpers/CoreEx.h"

namespace Halvik {
namespace {

/// Answers the anchored position that it comes to.
Vec2 MoveUnder(const Image& image, Vec2 finger)
{
    // The depth stays as it was; only the place on the screen changes.
    image.Owner().SetPosition({finger, image.Owner().Position().z});
    return image.AsRect()->AnchoredPosition();
}

} // namespace

HALVIK_REGISTER(InputScreenJoystick)

void InputScreenJoystick::OnDrag(PointerEvent& pointer)
{
    if (IsPressed())
        MoveStick(pointer.position);
}

void InputScreenJoystick::Hide(bool isHidden)
{
    JoystickBase->SetActive(!isHidden);
    Stick->SetActive(!isHidden);
}

InputManager::Joystick& InputScreenJoystick::VirtualControl() const
{
    return hand == JoystickHand::Left ? InputManager::JoystickLeft : InputManager::JoystickRight;
}

bool InputScreenJoystick::OnPress(PointerEvent& pointer)
{
    // When snapping, the finger's place becomes the centre of travel, and the values change only
    // with the first drag.
    if (SnapsToFinger) {
        MoveUnder(*JoystickBase, pointer.position);
        intermediateStickPosition = MoveUnder(*Stick, pointer.position);
    } else {
        MoveStick(pointer.position);
    }
    if (HideOnRelease)
        Hide(false);
    return true;
}

void InputScreenJoystick::OnRelease()
{
    JoystickBase->AsRect()->SetAnchoredPosition(initialBasePosition);
    Stick->AsRect()->SetAnchoredPosition(initialStickPosition);
    intermediateStickPosition = initialStickPosition;
    if (HideOnRelease)
        Hide(true);
}

void InputScreenJoystick::AfterFrame()
{
    InputManager::Joystick& joystick = VirtualControl();
    // Zeroed after the frame and not in OnRelease, so updates in the frame of the release still
    // read the last values.
    if (!persistent && !joystick.isPointerDown)
        joystick.horizontalValue = joystick.verticalValue = 0;
}

void InputScreenJoystick::OnCreate()
{
    initialStickPosition = intermediateStickPosition = Stick->AsRect()->AnchoredPosition();
    initialBasePosition = JoystickBase->AsRect()->AnchoredPosition();
    if (HideOnRelease)
        Hide(true);
}

void InputScreenJoystick::MoveStick(Vec2 finger)
{
    const Vec2 freeAxes{CoreEx::IsFlagOn(JoystickMoveAxis, ControlMovementDirection::Horizontal),
                        CoreEx::IsFlagOn(JoystickMoveAxis, ControlMovementDirection::Vertical)};
    // Putting the stick under the finger converts the screen position to an anchored one; the
    // stick gets its final place further down. A locked axis is multiplied by 0.
    const Vec2 reach = (MoveUnder(*Stick, finger) - intermediateStickPosition) * freeAxes;
    Vec2 travel = LimitToShape(reach);
    if (travel != reach && MoveBase && SnapsToFinger) {
        // The base follows by the circle's rule, whatever the shape.
        travel = Normalized(reach) * MovementRange;
        // With a range of 50 and a reach of (80, 0), the travel is (50, 0), and centre and base
        // both move on by (30, 0).
        intermediateStickPosition += reach - travel;
        JoystickBase->AsRect()->SetAnchoredPosition(JoystickBase->AsRect()->AnchoredPosition() + reach - travel);
    }
    Stick->AsRect()->SetAnchoredPosition(intermediateStickPosition + travel);

    // A travel of (30, 40) in a range of 50 gives 0.6 and 0.8. A range of 0 gives zeros instead of
    // a division by it.
    const Vec2 values = MovementRange > 0 ? glm::clamp(travel / MovementRange, -1.0f, 1.0f) : Vec2{};
    VirtualControl().horizontalValue = values.x;
    VirtualControl().verticalValue = values.y;
}

// In a range of 50, (60, 80) becomes (50, 50) for the square and (30, 40) for the circle, which
// keeps the direction.
Vec2 InputScreenJoystick::LimitToShape(Vec2 travel) const
{
    return shape == Shape::Square ? glm::clamp(travel, -MovementRange, MovementRange)
                                  : MoveTowards(Vec2{}, travel, MovementRange);
}

} // namespace Halvik
