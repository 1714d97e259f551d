#pragma once

#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"
#include "ui/widgets/UiMapImage.h"

class RacerProfile;

/// The base of the posters of the daily race and of the tutorial: one opponent, their car, and four kinds of prize.
class UiDuelCard : public Base {
protected:
    using LocalText = Halvik::Localization::LocalText;

    /// Who is raced, where, and for how long.
    void DisplayDuel(const auto& level)
    {
        DisplayOpponent(level.characterId);
        mapImage->Setup(level.mapId, level.skyId);
        durationLabel->SetFormatedText(level.duration);
    }

    void DisplayRewards(const auto& level)
    {
        gemRewardLabel->SetFormatedText(level.rewardGems);
        coinRewardLabel->SetFormatedText(level.rewardCoins);
        kitRewardLabel->SetFormatedText(level.rewardKits);
        cardRewardLabel->SetFormatedText(level.rewardCards);
    }

    void DisplayRacer(const RacerProfile& racer);

    Ref<SceneObject> done;

private:
    void DisplayOpponent(int characterId);

    Ref<UiMapImage> mapImage;
    Ref<LocalText> title;
    Ref<LocalText> durationLabel;
    Ref<LocalText> gemRewardLabel;
    Ref<LocalText> coinRewardLabel;
    Ref<LocalText> kitRewardLabel;
    Ref<LocalText> cardRewardLabel;
    Ref<Image> characterImage;
    Ref<Image> racerImage;
    HALVIK_FIELDS(UiDuelCard, Base, done, mapImage, title, durationLabel, gemRewardLabel, coinRewardLabel,
                  kitRewardLabel, cardRewardLabel, characterImage, racerImage)
};
