#pragma once

#include "garage/timers/TimerPresenter.h"

/// Counts down to the end of the special offer.
class UiShopSpecialPackageTimer final : public TimerPresenter {
public:
    TimerManager::Type TimerType() const override { return TimerManager::Type::RacerSpecialOfferTimer; }
    void UpdateTimer(int remainTime) override;

    /// Raised every second once the time is up.
    Event<> onTimeout;

private:
    Ref<Halvik::Localization::LocalText> timerText;
    HALVIK_FIELDS(UiShopSpecialPackageTimer, TimerPresenter, timerText)
};
