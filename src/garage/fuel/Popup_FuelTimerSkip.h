#pragma once

#include "core/screens/GameState.h"
#include "garage/rewards/UiAdButton.h"

/// The ways round waiting for fuel: one unit for an advert, a full tank for gems, or a larger tank from the shop. It
/// closes by itself when the next unit is about to come.
class Popup_FuelTimerSkip final : public Halvik::GameState {
public:
    /// onBuy adds that many units. An advert may still call it after the popup has gone.
    Popup_FuelTimerSkip& Setup(std::function<void(int step)> onBuy);

private:
    Task Start() override;
    /// True when there is nothing left to offer.
    bool LoopEverySeconds();
    void UpdateTimerText(int remaining, int missing);
    void Refill();

    Ref<Halvik::Localization::LocalText> timerText;
    Ref<Halvik::Localization::LocalText> rechargCostText;
    Ref<Button> cancelButton;
    Ref<UiAdButton> adButton;
    Ref<Button> shopButton;
    Ref<Button> buyButton;
    /// In gems, for a full tank.
    int price = 0;
    std::function<void(int step)> onBuyFunc;
    HALVIK_FIELDS(Popup_FuelTimerSkip, GameState, timerText, rechargCostText, cancelButton, adButton, shopButton,
                  buyButton)
};
