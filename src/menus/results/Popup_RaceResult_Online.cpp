/*
 * Shows the result of an online race from the shared RaceInfo state. Setup wires the way out, and
 * Start fills in the player's own figures, clones a row for each participant that can be shown and
 * then removes the template. In a league race DisplayLeagues fills in the three leagues, and in
 * any other race their icons' parents are hidden.
 */
#include "menus/results/Popup_RaceResult_Online.h"

#include "core/helpers/CoreEx.h"
#include "core/helpers/SceneObjectEx.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "menus/popups/Popup_RateUs.h"
#include "race/PlayerData.h"

HALVIK_REGISTER(Popup_RaceResult_Online)

namespace {

using Leagues = GlobalConfig::Leagues;

// Compared with a rank that counts from 0, so this means first and second place.
constexpr int EnjoyablePlaces = 2;
constexpr int Enjoyment = 2;

/// A league beside the player's, with the rank or else the score at which it begins.
void DisplayNeighbour(int league, Image& icon, Halvik::Localization::LocalText& label)
{
    // In the lowest league the one below would be -1, and in the highest the one above would be
    // Count(). Either way that side is hidden.
    icon.Owner().Parent()->SetActive(league >= 0 && league < Leagues::Count());
    const auto& info = Leagues::GetInfo(league);
    icon.sprite = GlobalFactory::League::GetBigIcon(league);
    // A start rank above 0 takes precedence. With a start rank of 0 and a start score of 1500, the
    // label shows 1500.
    label.SetFormatedText(info.startRank > 0 ? info.startRank : info.startScore);
}

} // namespace

Popup_RaceResult_Online& Popup_RaceResult_Online::Setup(Action onNextTask)
{
    nextButton->onClick.Add(*this, [this, onNextTask = std::move(onNextTask)] {
        // The base class's version is needed, since this class's Back clicks the same button and
        // would call this handler again.
        GameState::Back();
        CoreEx::SafeInvoke(onNextTask);
    });
    Popup_RateUs::SetPlayerInjoy(RaceInfo::Player->stats.playerRank < EnjoyablePlaces, Enjoyment);
    return *this;
}

Task Popup_RaceResult_Online::Start()
{
    const RaceInfo::Stats& stats = RaceInfo::Player->stats;
    // The distance to the one in front, or to the one behind if there is none in front.
    const float gap = stats.playerForwardDistance > 0 ? stats.playerForwardDistance : stats.playerBehindDistance;
    positionLabel->SetFormatedText(stats.playerRank + 1);
    distanceLabel->SetFormatedText(Format("{0:0.0}", gap));

    for (const Shared<RaceInfo::PlayerInfo>& participant : RaceInfo::players)
        AddRow(*participant);
    // The template may go only after the loop, because AddRow clones it for every row.
    itemTemplate->DestroySceneObject();

    if (RaceInfo::IsLeagues())
        DisplayLeagues();
    else
        for (const Ref<Image>& icon : {prevLeagueIcon, currLeagueIcon, nextLeagueIcon})
            icon->Owner().Parent()->SetActive(false);
    isWinner->SetActive(stats.IsWinner());
    UiShowHide::ShowAll(this);
    return {};
}

void Popup_RaceResult_Online::AddRow(const RaceInfo::PlayerInfo& participant)
{
    const Ref<RacerConfig> racer =
        participant.data ? RacerFactory::Racer::GetConfig(participant.data->RacerId) : nullptr;
    // A participant without data, or whose racer has no configuration, gets no row. The positions
    // of the others still come from their ranks, so a number can be missing from the list.
    if (!racer)
        return;
    const PlayerData& data = *participant.data;
    // The player's change is the one already worked out for this race. For the others it is
    // derived from the player's starting league, their racer's group and their rank, which counts
    // from 0 here and from 1 in the row.
    const int addscore = participant.isPlayer ? RaceInfo::result.rewardScore
                                              : Leagues::GetRewardScore(RaceInfo::leagues.startLeague, racer->GroupId(),
                                                                        participant.rank);
    SceneObjectEx::Clone<UiRaceResultItem>(itemTemplate)
        ->Setup(participant, participant.rank + 1, data.Name, racer->Name(), data.RacerPower, data.Score, addscore);
}

void Popup_RaceResult_Online::DisplayLeagues()
{
    const int league = RaceInfo::leagues.startLeague;
    DisplayNeighbour(league - 1, *prevLeagueIcon, *prevScoreLabel);
    DisplayNeighbour(league + 1, *nextLeagueIcon, *nextScoreLabel);

    // A league without a start rank goes by score. In one that has a start rank, the player's
    // position is shown instead and the change of score is hidden.
    const bool goesByScore = Leagues::GetInfo(league).startRank <= 0;
    currLeagueIcon->sprite = GlobalFactory::League::GetBigIcon(league);
    // The score from before the race is shown, with the change beside it and not added in: a start
    // of 1500 and a reward of 20 read "1,500" and "20".
    currScoreLabel->SetText(goesByScore ? Format("{0:#,0}", RaceInfo::result.startScore) : Profile::PositionString());
    addScoreLabel->SetActive(goesByScore);
    addScoreLabel->SetText(std::to_string(RaceInfo::result.rewardScore));
    if (RaceInfo::result.rewardScore < 0)
        addScoreLabel->SetColor(UiRaceResultItem::LossColor);
}
