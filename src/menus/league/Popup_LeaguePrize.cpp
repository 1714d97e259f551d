/*
 * Lets the player look through the leagues, showing the entry conditions and season reward of
 * each. Start opens on the player's own league and gives each small icon a handler that calls
 * DisplayLeague with its position in the list. One marker follows the chosen league, while the
 * other stays at the player's own.
 */
#include "menus/league/Popup_LeaguePrize.h"

#include "core/helpers/TransformEx.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerConfig.h"
#include "engine/canvas/Button.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/league/Popup_LeagueInfo.h"

HALVIK_REGISTER(Popup_LeaguePrize)

namespace {

constexpr int TopLeague = 10;
constexpr float ChosenIconScale = 0.5f;
constexpr float IconScale = 0.3f;
constexpr float MarkerSpeed = 20;

} // namespace

void Popup_LeaguePrize::DisplayLeague(int index)
{
    title->SetFormatedText(GlobalFactory::League::GetName(index));
    bigIcon->sprite = GlobalFactory::League::GetBigIcon(index);
    DisplayEntry(index);
    DisplayReward(index);
    for (int league = 0; league < std::ssize(smallIcons); ++league)
        smallIcons[league]->Child(0).SetLocalScale(Vec3{league == index ? ChosenIconScale : IconScale});
    // Only x changes, as the marker's present y is passed back in.
    TransformEx::GoToAnchordPosition(selectedIcon, MarkerX(index), selectedIcon->AnchoredPosition().y, 0, MarkerSpeed);
}

Task Popup_LeaguePrize::Start()
{
    DisplayLeague(Profile::League());
    for (int league = 0; league < std::ssize(smallIcons); ++league)
        smallIcons[league]->GetComponent<Button>()->onClick.Add(*this, [this, league] { DisplayLeague(league); });
    TransformEx::SetAnchordPositionX(playerPosition, MarkerX(Profile::League()));
    UiShowHide::ShowAll(this);
    Popup_Tutorial::Display("league_prizes", true, {});
    return {};
}

void Popup_LeaguePrize::DisplayEntry(int index)
{
    const auto& info = GlobalConfig::Leagues::GetInfo(index);
    // All three labels are filled, then at most one is shown: score for leagues 1 to 4, score and
    // rank for 5 to 9, the last for 10. League 0 shows none.
    scoreLabel->SetFormatedText(info.startScore);
    topXLabel->SetFormatedText(info.startScore, info.startRank);
    topOneLabel->SetFormatedText(info.startScore);
    scoreLabel->SetActive(index > 0 && index < Popup_LeagueInfo::ScoreLeagueCount);
    topXLabel->SetActive(index >= Popup_LeagueInfo::ScoreLeagueCount && index < TopLeague);
    topOneLabel->SetActive(index == TopLeague);
}

void Popup_LeaguePrize::DisplayReward(int index)
{
    const auto& reward = GlobalConfig::Leagues::GetLeagueReward(index);
    const std::string group = RacerConfig::GetGroupLabel(reward.cardsGroups.x);
    gemLabel->SetFormatedText(reward.rewardGem);
    coinLabel->SetFormatedText(reward.rewardCoin);
    cardsLabel->SetFormatedText(reward.rewardCards);
    cardsGroupLabel->SetText(group);
    descLabel->SetFormatedText(group, reward.rewardCards);
}

float Popup_LeaguePrize::MarkerX(int index) const
{
    // The icon's position is converted to the space of the marker's parent, where the marker's own
    // x is measured. An index without an icon throws from at().
    return TransformEx::GetAnchordPositionInRect(smallIcons.at(index), selectedIcon->Owner().Parent()).x;
}
