#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "race/RaceInfo.h"
#include "ui/localization/LocalText.h"

/// One participant's row in the result of an online race. The local player's is tinted.
class UiRaceResultItem final : public Base {
public:
    static constexpr Color LossColor{1, 0, 0, 1};

    /// The rank counts from 1.
    UiRaceResultItem& Setup(const RaceInfo::PlayerInfo& playerInfo, int rank, std::string_view nickName,
                            std::string_view racerName, int racerPower, int score, int addscore);

private:
    using LocalText = Halvik::Localization::LocalText;

    Ref<LocalText> positionLabel;
    Ref<Label> nameLabel;
    Ref<Label> racerLabel;
    Ref<LocalText> powerLabel;
    Ref<LocalText> scoreLabel;
    Ref<LocalText> addScoreLabel;
    Ref<Image> leagueIcon;
    HALVIK_FIELDS(UiRaceResultItem, Base, positionLabel, nameLabel, racerLabel, powerLabel, scoreLabel, addScoreLabel,
                  leagueIcon)
};
