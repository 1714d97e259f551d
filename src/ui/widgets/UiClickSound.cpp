/*
 * Plays the clip on a tap only while the object has a control that is interactable at that moment.
 */
#include "ui/widgets/UiClickSound.h"

#include "core/audio/AudioManager.h"
#include "engine/canvas/Control.h"

HALVIK_REGISTER(UiClickSound)

void UiClickSound::OnClick(PointerEvent&)
{
    if (const auto* control = GetComponent<Control>(); control && control->IsInteractable())
        AudioManager::PlaySound(clip);
}
