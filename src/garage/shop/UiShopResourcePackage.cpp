/*
 * Shows one coin, gem or fuel package and sells it. The Setup overloads share Display and differ
 * in payment: coins cost gems and go through BuyCoins, while gems and fuel go to
 * Checkout::BuyForMoney. Money prices are texts that ShopLogic::Initialize must have written
 * beforehand; a coin price is formatted here from its number.
 */
#include "garage/shop/UiShopResourcePackage.h"

#include "app/Game.h"
#include "data/config/Tables.h"
#include "data/profile/Profile.h"
#include "garage/shop/Checkout.h"

using namespace Config::Models;

namespace {

// A coin package beyond these is taken for a forged one, and is not sold.
constexpr int LowestPrice = 50;
constexpr int MostCoins = 900'000;

} // namespace

HALVIK_REGISTER(UiShopResourcePackage)

UiShopResourcePackage& UiShopResourcePackage::Setup(const Shared<CoinPackage>& package)
{
    Display(package->image, package->amount, package->discount);
    priceLabel->SetFormatedText(package->price);
    purchaseButton->interactable = package->price >= LowestPrice && package->amount <= MostCoins;
    // The click holds a copy, so the amount and price sold are the ones that were shown, even if
    // the shared package changes later.
    purchaseButton->onClick.Add(*this, [this, shown = *package] { BuyCoins(shown); });
    return *this;
}

UiShopResourcePackage& UiShopResourcePackage::Setup(const Shared<GemPackage>& package)
{
    Display(*package);
    purchaseButton->onClick.Add(*this, [package] { Checkout::BuyForMoney(package); });
    return *this;
}

UiShopResourcePackage& UiShopResourcePackage::Setup(const Shared<FuelPackage>& package)
{
    Display(*package);
    StartTask(FollowFuelCapacity(package->amount));
    purchaseButton->onClick.Add(*this, [package] { Checkout::BuyForMoney(package, Checkout::PlayPurchaseSound); });
    return *this;
}

std::vector<EditorTools::ObjectInfo> UiShopResourcePackage::GetInfo() const
{
    return EditorTools::ListPictures(images);
}

void UiShopResourcePackage::Display(int image, int amount, int discount)
{
    background->sprite = WrappedAt(images, image);
    amountLabel->SetFormatedText(amount);
    discountBadge->SetActive(discount > 0);
    discountLabel->SetFormatedText(discount);
}

void UiShopResourcePackage::Display(const ResourcePackage& package)
{
    Display(package.image, package.amount, package.discount);
    priceLabel->SetText(package.storePriceLabel);
}

void UiShopResourcePackage::BuyCoins(const CoinPackage& package)
{
    Checkout::RestButton(*this, purchaseButton);
    const std::string item = Format("coinPackage{0}", package.price);
    Halvik::Game::InitializeEnvironment("shop", item, package.price, [&](const Halvik::Game::Receipt&) {
        ShopLogic::GrantResources(item, 0, package.amount);
        // Comes last, as it syncs the profile and displays what the grant above has queued.
        ShopLogic::SaveAndShowPurchase();
    });
}

/// Buying any tank changes what every other one would make of it.
Task UiShopResourcePackage::FollowFuelCapacity(int amount)
{
    for (;;) {
        const int capacity = Profile::FuelCapacity();
        // With a capacity of 10 and a tank of 5, the text gets 10, 5 and 15. Once the profile
        // holds 15, the wait ends and the text gets 15, 5 and 20.
        descLabel->SetFormatedText(capacity, amount, capacity + amount);
        co_await Until([capacity] { return Profile::FuelCapacity() != capacity; });
    }
}
