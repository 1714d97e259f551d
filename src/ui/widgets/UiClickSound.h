#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Pointer.h"

/// Sounds when the control on its object is tapped. List it before the control, whose listeners may disable the object.
class UiClickSound final : public Component, public IPressHandler {
    void OnClick(PointerEvent& pointer) override;

    Shared<AudioClip> clip;
    HALVIK_FIELDS(UiClickSound, Component, clip)
};
