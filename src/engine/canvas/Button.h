/*
 * Declares a control that answers a click by raising an event.
 */
#pragma once

#include "engine/canvas/Control.h"

inline namespace Engine {

class Button final : public Control {
public:
    Event<> onClick;

private:
    void OnClick(PointerEvent& pointer) override;

    HALVIK_FIELDS(Button, Control)
};

} // namespace Engine
