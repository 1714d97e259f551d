/*
 * Counts down to the next renewal of the offers and sells early ones for gems. When the countdown
 * ends, the server's time is fetched, and Renew replaces the offers if the period is really over.
 * The number of refreshes left is kept in the preferences, and it decides both the price and
 * whether the button works.
 */
#include "garage/market/UiBlackMarketTimer.h"

#include "app/Game.h"
#include "core/storage/PrefsEx.h"
#include "data/config/GlobalConfig.h"
#include "garage/market/UiBlackMarketPackage.h"
#include "garage/shop/Checkout.h"
#include "ui/popups/Popup_Loading.h"

namespace {

constexpr std::string_view RefreshCountKey = "UiBlackMarketTimer.RefreshRemainCount";
constexpr int RefreshesPerPeriod = 3;

const std::vector<int>& RefreshPrices()
{
    return GlobalConfig::Shop().blackMarket.refreshPrices;
}

bool CanRefresh()
{
    return UiBlackMarketTimer::RefreshRemainCount() > 0 && UiBlackMarketPackage::CanOffer();
}

int RefreshPrice()
{
    // The list is read from its end: with prices 30, 20 and 10 and three refreshes left, the first
    // costs 10, the next 20 and the last 30.
    return RefreshPrices().empty() ? 0 : ClampedAt(RefreshPrices(), UiBlackMarketTimer::RefreshRemainCount() - 1);
}

} // namespace

HALVIK_REGISTER(UiBlackMarketTimer)

int UiBlackMarketTimer::RefreshRemainCount()
{
    // The price list also caps the count: a stored 3 with two prices gives 2, and an empty list
    // gives 0, which turns refreshes off.
    return Clamp(Halvik::PrefsEx::GetInt(RefreshCountKey, RefreshesPerPeriod), 0,
                 static_cast<int>(RefreshPrices().size()));
}

void UiBlackMarketTimer::SetRefreshRemainCount(int value)
{
    Halvik::PrefsEx::SetInt(RefreshCountKey, value);
}

void UiBlackMarketTimer::UpdateTimer(int remainTime)
{
    ShowCountdown(*timerText, std::max(0, remainTime));
    if (remainTime <= 0)
        RemainedTimeFinished();
}

void UiBlackMarketTimer::UpdateRefreshGui()
{
    refreshBuyButton->interactable = CanRefresh();
    refreshPriceText->SetText(std::to_string(RefreshPrice()));
    refreshRemainCounterText->SetFormatedText(RefreshRemainCount(), static_cast<int>(RefreshPrices().size()));
}

Task UiBlackMarketTimer::Start()
{
    UpdateRefreshGui();
    refreshBuyButton->onClick.Add(*this, [this] { BuyRefresh(); });
    return {};
}

void UiBlackMarketTimer::RemainedTimeFinished()
{
    // UpdateTimer can report zero again while the server is being asked, and the flag keeps that
    // from sending a second request.
    if (std::exchange(isAskingServer, true))
        return;
    Popup_Loading::Display();
    TimerManager::UpdateTimeFromServer([self = Ref{this}](bool success) {
        // Hidden before the check on self, so that the loading popup closes even if the timer is
        // gone by then.
        Popup_Loading::Hide();
        if (!self)
            return;
        self->isAskingServer = false;
        if (success)
            self->Renew();
        else
            self->StopAllTasks();
    });
}

void UiBlackMarketTimer::Renew()
{
    const int remaining = TimerManager::GetRemainSeconds(TimerType());
    if (remaining > 0)
        return;
    UiBlackMarketPackage::CreatePackages();
    SetRefreshRemainCount(RefreshesPerPeriod);
    UpdateRefreshGui();
    // The periods keep their rhythm, however late the player comes.
    const int period = std::max(1, GlobalConfig::Shop().blackMarket.refreshTime);
    // Remaining is zero or negative here, and the remainder keeps its sign. With a period of 100
    // and a player 250 seconds late, -250 % 100 is -50, so the next renewal is 50 seconds away.
    StartTimer(period + remaining % period);
}

void UiBlackMarketTimer::BuyRefresh()
{
    if (CanRefresh() && guard.Accept())
        Halvik::Game::InitializeEnvironment("blackmarket", "referesh", RefreshPrice(),
                                            [](const Halvik::Game::Receipt&) {
                                                // Uses static functions alone, so the refresh does
                                                // not depend on this component once it is paid.
                                                SetRefreshRemainCount(RefreshRemainCount() - 1);
                                                UiBlackMarketPackage::CreatePackages();
                                                Checkout::PlayPurchaseSound();
                                            });
    UpdateRefreshGui();
}
