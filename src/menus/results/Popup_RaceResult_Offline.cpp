/*
 * Shows the result of an offline race from the shared RaceInfo state. Setup wires the buttons and
 * fills in what is fixed, and Start lets the reward figures count up side by side. If the advert
 * is rewarded, MultipleRewarded grants the extra coins, adds them to the shared result and starts
 * the two affected counts again.
 */
#include "menus/results/Popup_RaceResult_Offline.h"

#include "core/helpers/ButtonEx.h"
#include "core/helpers/CoreEx.h"
#include "core/helpers/TransformEx.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "engine/scene/Time.h"
#include "menus/popups/Popup_RateUs.h"
#include "race/RaceInfo.h"
#include "services/ads/AdLogic.h"
#include "services/analytics/GlobalAnalytics.h"
#include "ui/localization/LocalKit.h"

HALVIK_REGISTER(Popup_RaceResult_Offline)

namespace {

constexpr float CountUpSeconds = 5;
// The bonus comes on top of what was already credited, so a factor of 2 makes three times the
// coins: a total of 300 brings 600 more and ends at 900.
constexpr int AdvertBonusFactor = 2;
constexpr int Enjoyment = 1;

/// A figure stands at the far end of its caption's line.
TextAnchor FigureAlignment()
{
    return Halvik::Localization::LocalKit::IsRtl() ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
}

} // namespace

Popup_RaceResult_Offline& Popup_RaceResult_Offline::Setup(Action onNextTask)
{
    nextButton->onClick.Add(*this, [this, onNextTask = std::move(onNextTask)] {
        // Names the base class on purpose. This class's own Back clicks nextButton, which would
        // run this handler again without end.
        GameState::Back();
        CoreEx::SafeInvoke(onNextTask);
    });
    adButton->SetActive(GlobalConfig::RemoteConfig().abTest.raceResultAd.value > 0);
    adButton->onClick.Add(*this, [this] {
        // Disabled before the advert is asked for, so that a second tap cannot ask for another.
        // Nothing here enables it again, whatever the answer.
        ButtonEx::SetInteractable(adButton, false);
        AdLogic::ShowRewarded(Guarded(*this, [this](bool rewarded) { MultipleRewarded(rewarded); }));
    });

    const RaceInfo::PlayerInfo& player = *RaceInfo::Player;
    // Has to be set before DisplayStats, which chooses the distance by it.
    isWinner = player.stats.IsWinner();
    racerImage->sprite = player.racerSprite;
    racerImage->SetActive(player.racerSprite != nullptr);
    winObject->SetActive(isWinner);
    loseObject->SetActive(!isWinner);
    // The rank counts from 0 and serves directly as the child's index, so the winner's rank of 0
    // shows the first child.
    TransformEx::SetActiveChild(rankBox, player.stats.playerRank);
    DisplayStats();
    Popup_RateUs::SetPlayerInjoy(isWinner, Enjoyment);
    return *this;
}

Task Popup_RaceResult_Offline::Start()
{
    UiShowHide::ShowAll(this);
    const RaceInfo::Result::Reward& reward = RaceInfo::result.rewards;
    // Each count is a task of its own, so all eight run at the same time and Start returns without
    // waiting for them.
    StartTask(DisplayValue(handlingLabel, reward.handlingCoins));
    StartTask(DisplayValue(upgradesLabel, reward.upgradeCoins));
    StartTask(DisplayValue(customesLabel, reward.customizationCoins));
    StartTask(DisplayValue(coinsLabel, reward.coins));
    StartTask(DisplayValue(totalCoinsLabel, reward.TotalCoins()));
    StartTask(DisplayValue(gemsLabel, reward.gems));
    StartTask(DisplayValue(cardsLabel, static_cast<int>(reward.cards.size())));
    StartTask(DisplayValue(customCardsLabel, static_cast<int>(reward.customs.size())));
    return {};
}

void Popup_RaceResult_Offline::DisplayStats()
{
    const RaceInfo::Stats& stats = RaceInfo::Player->stats;
    // A winner has nobody in front, so the gap to the one behind is shown instead.
    distanceLabel->SetFormatedText(isWinner ? stats.playerBehindDistance : stats.playerForwardDistance);
    crashesLabel->SetFormatedText(stats.totalCrashes);
    nitroBoostsLabel->SetFormatedText(stats.totalNitroBoosts);
    outpaceLabel->SetFormatedText(stats.totalOutpaces);
    outpacePerfectLabel->SetFormatedText(stats.totalOutpacesPerfect);
    for (const Ref<LocalText>& label :
         {distanceLabel, crashesLabel, nitroBoostsLabel, outpaceLabel, outpacePerfectLabel})
        label->SetAlignment(FigureAlignment());
}

void Popup_RaceResult_Offline::MultipleRewarded(bool rewarded)
{
    if (!rewarded)
        return;
    RaceInfo::Result::Reward& reward = RaceInfo::result.rewards;
    const int bonus = AdvertBonusFactor * reward.TotalCoins();
    Profile::Grant(GlobalAnalytics::Convert(RaceInfo::mode), GlobalAnalytics::reward, 0, bonus);
    // The whole bonus goes to the plain coins, and the other kinds keep their figures. With 100
    // plain coins in a total of 300, coinsLabel now counts to 700 and totalCoinsLabel to 900.
    reward.coins += bonus;
    // A count that is still running ends earlier and writes first in each frame, so these two have the last word.
    StartTask(DisplayValue(coinsLabel, reward.coins));
    StartTask(DisplayValue(totalCoinsLabel, reward.TotalCoins()));
}

// The label is taken by value because the coroutine lives on over many frames and needs a Ref of
// its own.
Task Popup_RaceResult_Offline::DisplayValue(Ref<LocalText> label, int value)
{
    label->SetAlignment(FigureAlignment());
    label->SetFormatedText(0);
    for (float elapsed = 0; elapsed < CountUpSeconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The clamp makes the last write exactly the value: 300 shows 150 after 2.5 seconds and
        // 300 once 5 have passed, even if the last frame overshoots. The double keeps large values
        // exact, as a float cannot hold every integer above 16,777,216.
        label->SetFormatedText(RoundToInt(value * static_cast<double>(Clamp01(elapsed / CountUpSeconds))));
    }
}
