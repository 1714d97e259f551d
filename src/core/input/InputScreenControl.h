#pragma once

#include "core/input/InputManager.h"
#include "engine/canvas/Pointer.h"

namespace Halvik {

/// What the on-screen controls share: each presses, releases and steps one virtual control. The virtual controls
/// outlive the screen, so one that is disabled or destroyed under a finger lets go.
class InputScreenControl : public Component, public IPressHandler {
public:
    void OnPointerDown(PointerEvent& pointer) final;
    void OnPointerUp(PointerEvent& pointer) final;

protected:
    bool IsPressed() const { return isPressed; }

private:
    virtual InputManager::Button& VirtualControl() const = 0;
    /// False refuses the press.
    virtual bool OnPress(PointerEvent& pointer) = 0;
    virtual void OnRelease() = 0;
    /// After the virtual control's own after-frame step.
    virtual void AfterFrame() {}

    void LateUpdate() final;
    void OnDisable() final;
    void Release();

    bool isPressed = false;
};

} // namespace Halvik
