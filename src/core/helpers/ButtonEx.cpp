#include "core/helpers/ButtonEx.h"

#include "engine/canvas/Canvas.h"

namespace ButtonEx {

void SetInteractable(Button* button, bool interactable)
{
    constexpr float DisabledAlpha = 0.5f;
    if (!button)
        return;
    if (auto* group = button->GetComponent<PanelGroup>())
        group->alpha = interactable ? 1 : DisabledAlpha;
    button->interactable = interactable;
}

} // namespace ButtonEx
