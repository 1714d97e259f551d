#pragma once

#include "data/racers/RacerConfig.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/localization/LocalText.h"

/// A car's collecting card (Kit/RacerCard): its picture, class and name, and a number of cards.
class UiRacerCard final : public Component {
public:
    /// A count of 0 or less shows the number that unlocks the car.
    UiRacerCard& Setup(int racerId, int count);
    UiRacerCard& Setup(const RacerConfig& config, int count);

private:
    /// Optional.
    Ref<Halvik::Localization::LocalText> countLabel;
    Ref<Halvik::Localization::LocalText> groupLabel;
    Ref<Label> nameLabel;
    Ref<Image> image;
    /// What takes the colour of the car's class, and those colours from the lowest class up.
    std::vector<Ref<Graphic>> tinted;
    std::vector<Color> groupColors;
    HALVIK_FIELDS(UiRacerCard, Component, countLabel, groupLabel, nameLabel, image, tinted, groupColors)
};
