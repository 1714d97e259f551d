/*
 * Forwards pointer events to the virtual control and lets the derived control refuse a press or
 * add its own reaction.
 */
#include "core/input/InputScreenControl.h"

namespace Halvik {

void InputScreenControl::OnPointerDown(PointerEvent& pointer)
{
    // A refused press leaves the virtual control untouched.
    if (!OnPress(pointer))
        return;
    isPressed = true;
    VirtualControl().OnPointerDown();
}

void InputScreenControl::OnPointerUp(PointerEvent&)
{
    Release();
}

void InputScreenControl::LateUpdate()
{
    VirtualControl().LateUpdate();
    AfterFrame();
}

void InputScreenControl::OnDisable()
{
    if (isPressed)
        Release();
    // No after-frame step will come to end the release.
    if (VirtualControl().isPointerUp)
        LateUpdate();
}

void InputScreenControl::Release()
{
    // Cleared first, so that OnRelease already sees the control as not pressed.
    isPressed = false;
    VirtualControl().OnPointerUp();
    OnRelease();
}

} // namespace Halvik
