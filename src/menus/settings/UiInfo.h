#pragma once

#include "engine/canvas/Label.h"

/// Shows the versions of the game and of its race messages, and the account's user name.
class UiInfo final : public Component {
    Task Start() override;

    Ref<Label> label;
    HALVIK_FIELDS(UiInfo, Component, label)
};
