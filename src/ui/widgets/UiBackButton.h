#pragma once

#include "engine/scene/Component.h"

/// Makes the button on its object do what the back key does to the screen or popup that holds it.
class UiBackButton final : public Component {
    Task Start() override;

    HALVIK_FIELDS(UiBackButton, Component)
};
