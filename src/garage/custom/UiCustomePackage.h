#pragma once

#include "data/racers/RacerCustomData.h"
#include "engine/canvas/Button.h"
#include "ui/localization/LocalText.h"

/// Offers, for gems, the next few parts of one kind that a car lacks. It hides itself when there are none.
class UiCustomePackage final : public Base {
public:
    /// `after` runs when the rewards of a purchase have been seen. The offer sells once, until it is set up again.
    void Setup(RacerCustomeType type, int racerId, Action after);

private:
    void Grant(RacerCustomeType type, int racerId, const std::vector<int>& partIds);

    Ref<Halvik::Localization::LocalText> customeCount;
    /// One child for each of RewardLogic::PartKinds.
    Ref<SceneObject> images;
    Ref<Halvik::Localization::LocalText> price;
    Ref<Button> purchase;
    Action callbackFunc;
    HALVIK_FIELDS(UiCustomePackage, Base, customeCount, images, price, purchase)
};
