#pragma once

#include "data/racers/RacerCustomData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/localization/LocalText.h"

/// A tile for a won part: its kind and number, and the car that it is for.
class UiRewardCustomeCard final : public Component {
public:
    UiRewardCustomeCard& Setup(RacerCustomeType type, int racerId, int customeId);

private:
    /// Has a child for each of RewardLogic::PartKinds.
    Ref<SceneObject> icons;
    Ref<Halvik::Localization::LocalText> customeLabel;
    Ref<Label> nameLabel;
    Ref<Image> image;
    HALVIK_FIELDS(UiRewardCustomeCard, Component, icons, customeLabel, nameLabel, image)
};
