/*
 * Raises the click event while the button and the groups above it are interactable.
 */
#include "engine/canvas/Button.h"

inline namespace Engine {

HALVIK_REGISTER(Button)

void Button::OnClick(PointerEvent&)
{
    if (IsInteractable())
        onClick();
}

} // namespace Engine
