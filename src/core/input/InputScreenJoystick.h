#pragma once

#include "core/input/InputScreenControl.h"
#include "engine/canvas/Image.h"

namespace Halvik {

/// Drives one of the virtual sticks with two sibling images, a base and the stick on it.
class InputScreenJoystick final : public InputScreenControl, public IDragHandler {
public:
    enum class JoystickHand { Left, Right };
    /// Square limits each axis on its own.
    enum class Shape { Circle, Square };
    enum class ControlMovementDirection { Horizontal = 1, Vertical = 2, Both = 3 };

    void OnDrag(PointerEvent& pointer) override;
    void Hide(bool isHidden);

    JoystickHand hand = JoystickHand::Left;
    /// The stick's travel from its centre.
    float MovementRange = 50;
    Shape shape = Shape::Circle;
    bool HideOnRelease = false;
    /// With SnapsToFinger, a drag beyond the range takes the base along.
    bool MoveBase = true;
    /// A press moves base and stick under the finger.
    bool SnapsToFinger = true;
    /// The values stay after the release.
    bool persistent = false;
    ControlMovementDirection JoystickMoveAxis = ControlMovementDirection::Both;

private:
    InputManager::Joystick& VirtualControl() const override;
    bool OnPress(PointerEvent& pointer) override;
    void OnRelease() override;
    void AfterFrame() override;
    void OnCreate() override;

    void MoveStick(Vec2 finger);
    Vec2 LimitToShape(Vec2 travel) const;

    Ref<Image> JoystickBase;
    Ref<Image> Stick;

    // Anchored positions.
    Vec2 initialStickPosition;
    Vec2 initialBasePosition;
    /// The present centre of travel.
    Vec2 intermediateStickPosition;
    HALVIK_FIELDS(InputScreenJoystick, InputScreenControl, hand, MovementRange, shape, HideOnRelease, MoveBase,
                  SnapsToFinger, persistent, JoystickMoveAxis, JoystickBase, Stick)
};

} // namespace Halvik
