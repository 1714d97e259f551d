#pragma once

#include "engine/canvas/Button.h"
#include "garage/timers/TimerPresenter.h"

/// Plays a rewarded advert (Kit/RewardedAdButton). After each use, earned or not, all such buttons show one shared
/// cool-down in their place.
class UiAdButton final : public TimerPresenter {
public:
    TimerManager::Type TimerType() const override { return CoolDown; }
    void UpdateTimer(int remainTime) override;

    /// Gives the reward. It runs even when this button, and its owner, have gone during the advert.
    Action onClick;

private:
    static constexpr auto CoolDown = TimerManager::Type::AdRewarded;

    Task Start() override;
    void PlayAdvert();

    Ref<Button> button;
    Ref<Halvik::Localization::LocalText> timerLabel;
    /// The label with its plate.
    Ref<SceneObject> timerPanel;
    HALVIK_FIELDS(UiAdButton, TimerPresenter, button, timerLabel, timerPanel)
};
