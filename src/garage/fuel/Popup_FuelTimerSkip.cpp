/*
 * Sells the player a way past the wait for fuel and keeps the price current while it is open.
 * Start checks the tank and the timer once a second, updates the price and closes the popup when
 * there is little left to wait for. A purchase first confirms the server time, then prices the
 * refill again and pays. Fuel is added through the callback given to Setup.
 */
#include "garage/fuel/Popup_FuelTimerSkip.h"

#include "app/Game.h"
#include "core/helpers/ButtonEx.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "garage/fuel/FuelSystem.h"
#include "garage/shop/ShopLogic.h"
#include "garage/timers/ConfirmServerTime.h"

namespace {

/// Where the shop's strip shows the fuel packages.
constexpr float FuelShelfPosition = 3000;
constexpr int ShortestWaitOnOffer = 2;

int MissingUnits()
{
    return Profile::FuelCapacity() - FuelSystem::Compute(0);
}

int SecondsToNextUnit()
{
    return TimerManager::GetRemainSeconds(TimerManager::Type::FullFuelTimer);
}

int RefillPrice(int remaining, int missing)
{
    // The rest of the current wait plus a full interval for each further unit. With 200 seconds
    // left, 3 units missing and an interval of 600, that is 200 + 1200 = 1400 seconds, which at
    // 300 seconds a gem costs 5 gems, rounded up. At least one unit must be missing.
    const std::int64_t seconds = remaining + std::int64_t{FuelSystem::RefillInterval()} * (missing - 1);
    return CeilToInt(static_cast<float>(seconds) / static_cast<float>(std::max(1, GlobalConfig::Shop().gemToTime)));
}

} // namespace

HALVIK_REGISTER(Popup_FuelTimerSkip)

Popup_FuelTimerSkip& Popup_FuelTimerSkip::Setup(std::function<void(int step)> onBuy)
{
    onBuyFunc = std::move(onBuy);
    // Holds its own copy of onBuy, so the unit is credited even if the popup has closed before the
    // advert ends. Closing is guarded for the same reason.
    adButton->onClick = [onBuy = onBuyFunc, close = Guarded(*this, [this] { Back(); })]() mutable {
        onBuy(1);
        close();
    };
    cancelButton->onClick.Add(*this, [this] { Back(); });
    shopButton->onClick.Add(*this, [this] {
        Back();
        ShopLogic::OpenStateShop(FuelShelfPosition);
    });
    // Stays off until UpdateTimerText has worked out a price; before that the price is still 0.
    ButtonEx::SetInteractable(buyButton, false);
    buyButton->onClick.Add(*this, [this] { ConfirmServerTime(*this, [this] { Refill(); }, [this] { Back(); }); });
    return *this;
}

Task Popup_FuelTimerSkip::Start()
{
    UiShowHide::ShowAll(this);
    while (!LoopEverySeconds())
        co_await RealSeconds(1);
    Back();
}

bool Popup_FuelTimerSkip::LoopEverySeconds()
{
    // Closes with 1 second or less to go, when the next unit is as good as there.
    if (MissingUnits() <= 0 || SecondsToNextUnit() < ShortestWaitOnOffer)
        return true;
    UpdateTimerText(SecondsToNextUnit(), MissingUnits());
    return false;
}

void Popup_FuelTimerSkip::UpdateTimerText(int remaining, int missing)
{
    ButtonEx::SetInteractable(buyButton, true);
    price = RefillPrice(remaining, missing);
    rechargCostText->SetFormatedText(price);
    timerText->SetFormatedText(remaining / TimerManager::SecondsPerMinute, remaining % TimerManager::SecondsPerMinute);
}

void Popup_FuelTimerSkip::Refill()
{
    // The tank may have filled while the server was asked. The price can only have fallen, unless the clock was put
    // back.
    if (MissingUnits() <= 0)
        return Back();
    // The smaller of the two prices, so the player never pays more than was on show. A timer
    // already past its end counts as 0, not as a discount.
    price = std::min(price, RefillPrice(std::max(0, SecondsToNextUnit()), MissingUnits()));
    Halvik::Game::InitializeEnvironment("fuel", "refill", price, [this](const Halvik::Game::Receipt&) {
        // Filled in the callback that brings the receipt, not when the request is made.
        onBuyFunc(FuelSystem::FullTank);
        Back();
    });
}
