/*
 * Swaps the button for a countdown while the shared timer runs. A click checks that timer, shows
 * the advert, and in its callback restarts the timer before giving the reward.
 */
#include "garage/rewards/UiAdButton.h"

#include "data/config/GlobalConfig.h"
#include "services/ads/AdLogic.h"

HALVIK_REGISTER(UiAdButton)

void UiAdButton::UpdateTimer(int remainTime)
{
    const bool isWaiting = remainTime > 0;
    button->SetActive(!isWaiting);
    timerPanel->SetActive(isWaiting);
    if (isWaiting)
        ShowCountdown(*timerLabel, remainTime);
}

Task UiAdButton::Start()
{
    button->onClick.Add(*this, [this] { PlayAdvert(); });
    return {};
}

void UiAdButton::PlayAdvert()
{
    // Another button on the screen may have begun the cool-down since this one was last refreshed.
    if (const int remainTime = TimerManager::GetRemainSeconds(CoolDown); remainTime > 0)
        return UpdateTimer(remainTime);

    // The action is copied and the button held as a Ref that is tested, because the callback may
    // outlive the button.
    AdLogic::ShowRewarded([self = Ref{this}, reward = onClick](bool rewardEarned) {
        const int coolDown = GlobalConfig::RemoteConfig().ad.rewardedTime;
        TimerManager::Set(CoolDown, coolDown);
        if (self)
            self->UpdateTimer(coolDown);
        if (rewardEarned && reward)
            reward();
    });
}
