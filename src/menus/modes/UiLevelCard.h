#pragma once

#include "engine/canvas/Image.h"
#include "race/modes/RaceLogic_SequentialRaces.h"
#include "ui/localization/LocalText.h"
#include "ui/widgets/UiMapImage.h"

/// The base of the cards of ladder and story levels, which pay either gems or coins.
class UiLevelCard : public Base {
public:
    using LevelInfo = RaceLogic_SequentialRaces::LevelInfo;

protected:
    using LocalText = Halvik::Localization::LocalText;

    void DisplayLevel(const LevelInfo& info, bool isSelected);

    Ref<LocalText> title;

private:
    Ref<LocalText> durationLabel;
    Ref<UiMapImage> mapImage;
    Ref<LocalText> rewardLabel;
    Ref<SceneObject> rewardGemIcon;
    Ref<SceneObject> rewardCoinIcon;
    Ref<SceneObject> selected;
    HALVIK_FIELDS(UiLevelCard, Base, title, durationLabel, mapImage, rewardLabel, rewardGemIcon, rewardCoinIcon,
                  selected)
};
