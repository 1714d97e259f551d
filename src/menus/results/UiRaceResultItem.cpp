/*
 * Fills one row from the values the caller has worked out, and looks up the small league icon by
 * the participant's score. The change of score is shown only in a league race.
 */
#include "menus/results/UiRaceResultItem.h"

#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "ui/localization/TextEx.h"

HALVIK_REGISTER(UiRaceResultItem)

namespace {

constexpr Color OwnRowColor{0, 0, 1, 1};

} // namespace

UiRaceResultItem& UiRaceResultItem::Setup(const RaceInfo::PlayerInfo& playerInfo, int rank, std::string_view nickName,
                                          std::string_view racerName, int racerPower, int score, int addscore)
{
    positionLabel->SetFormatedText(rank);
    TextEx::SetText(nameLabel, nickName);
    racerLabel->text = racerName;
    powerLabel->SetFormatedText(racerPower);
    scoreLabel->SetFormatedText(score);
    leagueIcon->sprite = GlobalFactory::League::GetSmallIcon(GlobalConfig::Leagues::GetIndex(score, 0));

    addScoreLabel->SetActive(RaceInfo::IsLeagues());
    // A negative number brings its own sign, so only the plus has to be added: 12 reads "+12", 0
    // reads "0" and -5 reads "-5".
    addScoreLabel->SetText((addscore > 0 ? "+" : "") + std::to_string(addscore));
    // A gain or a zero keeps the colour the label already has.
    if (addscore < 0)
        addScoreLabel->SetColor(LossColor);
    if (playerInfo.isPlayer)
        GetComponent<Image>()->color = OwnRowColor;
    return *this;
}
