#pragma once

#include "engine/canvas/Button.h"
#include "garage/shop/DoubleTapGuard.h"
#include "garage/timers/TimerPresenter.h"

/// Counts down to the black market's renewal and carries it out. It also sells the early refreshes of each period.
class UiBlackMarketTimer final : public TimerPresenter {
public:
    /// The paid refreshes that are left in this period.
    static int RefreshRemainCount();
    static void SetRefreshRemainCount(int value);

    TimerManager::Type TimerType() const override { return TimerManager::Type::BlackMarketShopTimer; }
    void UpdateTimer(int remainTime) override;
    void UpdateRefreshGui();

private:
    Task Start() override;
    /// Renews the offers, if the server's clock agrees that the period is over.
    void RemainedTimeFinished();
    void Renew();
    void BuyRefresh();

    Ref<Halvik::Localization::LocalText> timerText;
    Ref<Halvik::Localization::LocalText> refreshPriceText;
    Ref<Halvik::Localization::LocalText> refreshRemainCounterText;
    Ref<Button> refreshBuyButton;
    bool isAskingServer = false;
    DoubleTapGuard guard;
    HALVIK_FIELDS(UiBlackMarketTimer, TimerPresenter, timerText, refreshPriceText, refreshRemainCounterText,
                  refreshBuyButton)
};
