#pragma once

#include "garage/timers/TimerPresenter.h"

/// A badge of the home map, which shows while a free box or the black market's new stock is waiting.
class UiHomeMarketLabel final : public TimerPresenter {
public:
    enum class Type { FreeDailyBox0, FreeDailyBox1, BlackMarket };

    TimerManager::Type TimerType() const override;
    void UpdateTimer(int remainTime) override { labelObject->SetActive(remainTime <= 0); }

private:
    void OnCreate() override { labelObject->SetActive(false); }

    Type type = Type::FreeDailyBox0;
    /// Not the widget's own object, which must stay active to follow the timer.
    Ref<SceneObject> labelObject;
    HALVIK_FIELDS(UiHomeMarketLabel, TimerPresenter, type, labelObject)
};
