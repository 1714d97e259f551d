#pragma once

#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"

/// The sign above the garage of the home map, with the player's name and current car.
class UiHomeGarageInfo final : public Component {
    Task Start() override;

    /// Keeps its own picture until the player has a car.
    Ref<Image> garageImage;
    Ref<Halvik::Localization::LocalText> garageTitle;
    HALVIK_FIELDS(UiHomeGarageInfo, Component, garageImage, garageTitle)
};
