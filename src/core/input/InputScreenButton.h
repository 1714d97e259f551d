#pragma once

#include "core/input/InputScreenControl.h"

namespace Halvik {

/// Drives one of the virtual buttons. It needs a graphic that blocks input, on its object or below it.
class InputScreenButton final : public InputScreenControl {
public:
    enum class Type { Jump, Fire, Accelerate, Boost, Break, Left, Right, Horn };

    /// Whether it takes presses.
    bool intractable = true;
    Type type = Type::Jump;

private:
    InputManager::Button& VirtualControl() const override;
    bool OnPress(PointerEvent& pointer) override;
    void OnRelease() override;
    void AfterFrame() override;
    void OnCreate() override;

    // Each of the three looks may be missing.
    Ref<SceneObject> disabledImage;
    Ref<SceneObject> normalImage;
    Ref<SceneObject> pressImage;
    HALVIK_FIELDS(InputScreenButton, InputScreenControl, intractable, type, disabledImage, normalImage, pressImage)
};

} // namespace Halvik
