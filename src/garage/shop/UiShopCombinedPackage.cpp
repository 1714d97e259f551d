/*
 * Shows one bundle and sells it for gems. Setup picks the package and its picture by the same
 * index, and gives the button its own copy of the package. A click leads to Buy, which passes the
 * grant to InitializeEnvironment along with the price. The grant credits the coins, then the
 * cards, then the parts, and only then saves and shows them all.
 */
#include "garage/shop/UiShopCombinedPackage.h"

#include "app/Game.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/rewards/RewardLogic.h"
#include "garage/shop/Checkout.h"

using Config::Models::CombinedPackage;

namespace {

// A package beyond these is taken for a forged one, and is not sold.
constexpr int LowestPrice = 100;
constexpr int MostCoins = 300'000;

/// After this many draws the next ones lean one car further along the catalogue.
constexpr int DrawsPerStep = 4;
constexpr int CardRadius = 8;
/// Parts lean towards the cars that the player already has.
constexpr int PartOffset = -4;
constexpr int PartRadius = 12;

// The first argument rises by one after every four draws: cards 0 to 3 use 0 and cards 4 to 7 use
// 1, while parts 0 to 3 use -4 and parts 4 to 7 use -3. Each card is drawn by itself, so one
// package can spread over several cars.
void GrantCardsAndParts(const CombinedPackage& package)
{
    for (int card = 0; card < package.racers; ++card) {
        const int racerId = RewardLogic::SelectRacerIdReward(card / DrawsPerStep, CardRadius);
        Profile::Racers::AddCards(racerId, 1);
        Popup_Rewards::AddRacerCard(racerId, 1);
    }
    for (int part = 0; part < package.customes; ++part)
        ShopLogic::GrantPart(RewardLogic::SelectRacerIdReward(part / DrawsPerStep + PartOffset, PartRadius));
}

} // namespace

HALVIK_REGISTER(UiShopCombinedPackage)

UiShopCombinedPackage& UiShopCombinedPackage::Setup(int index)
{
    const CombinedPackage& package = *WrappedAt(GlobalConfig::RemoteConfig().combinedPackages, index);
    coinBackground->sprite = WrappedAt(images, index);
    coinsLabel->SetFormatedText(package.coin);
    discountBadge->SetActive(package.coinDiscount > 0);
    coinDiscountLabel->SetFormatedText(package.coinDiscount);
    infoLabel->SetFormatedText(package.racers, package.customes);
    gemPriceLabel->SetFormatedText(package.price);
    purchaseButton->interactable = package.price >= LowestPrice && package.coin <= MostCoins;
    purchaseButton->onClick.Add(*this, [this, package] { Buy(package); });
    return *this;
}

std::vector<EditorTools::ObjectInfo> UiShopCombinedPackage::GetInfo() const
{
    return EditorTools::ListPictures(images);
}

void UiShopCombinedPackage::Buy(const CombinedPackage& package)
{
    Checkout::RestButton(*this, purchaseButton);
    Checkout::PlayPurchaseSound();
    const std::string item = Format("combined{0}", package.price);
    // The grant borrows item and package by reference, so it is valid only while Buy is still
    // running.
    Halvik::Game::InitializeEnvironment("shop", item, package.price, [&](const Halvik::Game::Receipt&) {
        ShopLogic::GrantResources(item, 0, package.coin);
        GrantCardsAndParts(package);
        ShopLogic::SaveAndShowPurchase();
    });
}
