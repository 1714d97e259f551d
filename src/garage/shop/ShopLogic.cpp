/*
 * Prepares the configured packages for sale and turns paid ones into goods. Initialize writes the
 * price texts and then opens the shop; until that flag is set, both ways in end at a notice. Each
 * Purchased overload credits the profile before syncing it, so the upload carries the goods.
 * Resources, cards and parts are also queued in Popup_Rewards along the way, for
 * SaveAndShowPurchase to display at the end.
 */
#include "garage/shop/ShopLogic.h"

#include "core/helpers/CoreEx.h"
#include "core/screens/GameManager.h"
#include "core/screens/PopupQueue.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "garage/drivers/DriversLogic.h"
#include "garage/fuel/FuelSystem.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/rewards/RewardLogic.h"
#include "garage/shop/Popup_Shop.h"
#include "garage/shop/SpecialOffer.h"
#include "garage/shop/State_Shop.h"
#include "ui/popups/Popup_Confirm.h"

namespace ShopLogic {
namespace {

using namespace Config::Models;

// Bounds the search in GrantPart: a car that yields no part at all ends the loop with nothing
// granted, instead of hanging the game.
constexpr int MostPartDraws = 32;

bool canShowShop = false;

// The price is in hundredths, and the old price is worked back from the discount and rounded up to
// a whole unit. Price 499 with discount 50 gives amount 4.99 and paidPercent 50, so 4.99 * 100 /
// 50 = 9.98 is shown as 10.00. A discount of 100 divides by 1 instead of by zero.
void UpdatePackageLabels(PricedPackage& package)
{
    const float amount = static_cast<float>(package.price) / 100;
    const int paidPercent = std::max(1, 100 - package.discount);
    package.storePriceLabel = Format("${0:#,0.00}", amount);
    package.storeDiscountLabel = Format("%{0} Discount!", package.discount);
    package.storeLastPriceLabel =
        Format("instead of {0:#,0.00}", std::ceil(amount * 100 / static_cast<float>(paidPercent)));
    Log::Info("{} | {} | {} | {}", package.sku, package.storePriceLabel, package.storeDiscountLabel,
              package.storeLastPriceLabel);
}

void SayComingSoon()
{
    Halvik::PopupQueue::Add(
        0.1f, [] { Base::gameManager()->OpenPopup<Popup_Confirm>()->Setup("Coming Soon!", true, false, {}); });
}

void GrantWholeRacer(int racerId)
{
    const int cards = RacerFactory::Racer::GetConfig(racerId)->CardCount();
    Profile::Racers::AddCards(racerId, cards);
    Popup_Rewards::AddRacerCard(racerId, cards);
}

} // namespace

bool CanShowShop()
{
    return canShowShop;
}

void Initialize(const Action& nextTask)
{
    const auto label = [](const auto& packages) {
        for (const auto& package : packages)
            UpdatePackageLabels(*package);
    };
    const RemoteData& config = GlobalConfig::RemoteConfig();
    label(config.gemPackages);
    label(config.fuelPackages);
    label(config.specialPackages);
    label(config.drivers);
    // Set only after the labels are written, so no shop screen opens on packages without prices.
    canShowShop = true;
    if (nextTask)
        nextTask();
}

void OpenStateShop(float position)
{
    if (!canShowShop)
        return SayComingSoon();
    Base::gameManager()->OpenState<State_Shop>()->Setup(position);
}

void OpenPopupShop(bool displayGems)
{
    if (!canShowShop)
        return SayComingSoon();
    Base::gameManager()->OpenPopup<Popup_Shop>()->Setup(displayGems);
}

int GetCustomPackagePrice(int unlockedCount, const RacerCosts::CustomCost& cc, const RacerConfig& rc)
{
    const auto price = static_cast<float>(rc.Price());
    // Whole division counts complete packages only: 7 parts at 3 a package are 2. With a price of
    // 1000, costRatio 0.1 and baseCostFactor 0.2, the next one costs 0.1 * 1000 * 2 + 0.2 * 1000 =
    // 400. A count of 0 is read as 1.
    const int packagesOwned = unlockedCount / std::max(1, cc.count);
    return RoundToInt(cc.costRatio * price * static_cast<float>(packagesOwned) + cc.baseCostFactor * price);
}

void GrantResources(const std::string& item, int gems, int coins)
{
    Profile::Grant("shop", item, gems, coins);
    Popup_Rewards::AddResource(gems, coins);
}

void GrantPart(int racerId)
{
    // A draw comes up empty when the car takes no part of that kind, and the buyer has paid for one.
    for (int draw = 0; draw < MostPartDraws; ++draw) {
        const auto part = RewardLogic::GetCustomReward(racerId);
        if (part.type != RacerCustomeType::None) {
            Profile::Racers::AddCustome(part.type, part.racerId, part.id);
            return Popup_Rewards::AddCustomCard(part.type, part.racerId, part.id);
        }
    }
}

void SaveAndShowPurchase()
{
    Account::SyncWidthServer(true);
    Popup_Rewards::Display()->DisplayPurchaseReward();
}

void Purchased(const FuelPackage& package)
{
    // The capacity grows first, so that the fill is worked out for the larger tank.
    Profile::AddFuelCapacity(package.amount);
    FuelSystem::Compute(FuelSystem::FullTank);
    Account::SyncWidthServer(true);
}

void Purchased(const GemPackage& package)
{
    GrantResources(package.sku, package.amount, 0);
    SaveAndShowPurchase();
}

void Purchased(const SpecialPackage& package)
{
    SpecialOffer::Purchased();
    // Read before anything is granted, since the cards may unlock a car. One car is drawn for the
    // whole package: a locked one if there is any, which then comes with all its cards, or else
    // any of the three, which gets only the parts.
    const std::vector<int> locked = SpecialOffer::LockedRacers(package);
    const int racerId = CoreEx::RandomOne(locked.empty() ? SpecialOffer::Racers(package) : locked);
    GrantResources(package.sku, package.gem, package.coin);
    if (!locked.empty())
        GrantWholeRacer(racerId);
    for (int part = 0; part < package.customes; ++part)
        GrantPart(racerId);
    SaveAndShowPurchase();
}

void Purchased(const DriverPackage& package)
{
    Profile::SetDriver(package.index, TimerManager::ServerSeconds());
    DriversLogic::ResetRaceTime(package);
    SaveAndShowPurchase();
}

} // namespace ShopLogic
