/*
 * Sets a button's interactable flag and keeps the alpha of its panel group in step with it.
 */
#include "core/helpers/ButtonEx.h"

#include "engine/canvas/Canvas.h"

namespace ButtonEx {

void SetInteractable(Button* button, bool interactable)
{
    if (!button)
        return;
    // Only the alpha of disabledColor is used: 0.5 there makes the whole group half transparent.
    if (auto* group = button->GetComponent<PanelGroup>())
        group->alpha = interactable ? 1 : button->disabledColor.a;
    button->interactable = interactable;
}

} // namespace ButtonEx
