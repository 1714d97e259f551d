/*
 * Fills the special offer's tile and cycles its picture through the package's cars. Setup stores
 * the configs that the loop in Start walks, so it has to come before Start: with none stored, the
 * loop ends at once and no car is shown.
 */
#include "garage/shop/UiShopSpecialPackage.h"

#include "data/racers/RacerFactory.h"
#include "garage/shop/Checkout.h"
#include "garage/shop/SpecialOffer.h"
#include "garage/shop/UiShopSpecialPackageTimer.h"
#include "ui/localization/TextEx.h"

namespace {

constexpr float SecondsPerRacer = 0.75f;

}

HALVIK_REGISTER(UiShopSpecialPackage)

UiShopSpecialPackage& UiShopSpecialPackage::Setup(const Shared<Config::Models::SpecialPackage>& pack)
{
    // GetConfig must find each car, as Start dereferences the entries. CurrentPackage returns only
    // packages for which it does.
    for (const int racerId : ShopLogic::SpecialOffer::Racers(*pack))
        configs.push_back(RacerFactory::Racer::GetConfig(racerId));
    titleLabel->SetText(Checkout::TitleOf(*pack));
    customeCardsLabel->SetFormatedText(pack->customes);
    gemsLabel->SetFormatedText(pack->gem);
    coinsLabel->SetFormatedText(pack->coin);
    badgeDiscountLabel->SetFormatedText(pack->discount);
    priceLabel->SetText(pack->storePriceLabel);
    realPriceLabel->SetText(pack->storeLastPriceLabel);
    discountLabel->SetText(pack->storeDiscountLabel);

    timer->onTimeout.Add(*this, [this] { purchaseButton->interactable = false; });
    purchaseButton->onClick.Add(
        *this, [this, pack] { Checkout::BuyForMoney(pack, Guarded(*this, [this] { Destroy(Owner(), 0.1f); })); });
    return *this;
}

Task UiShopSpecialPackage::Start()
{
    for (std::size_t turn = 0; !configs.empty(); ++turn) {
        // Turns 0, 1, 2 and 3 show cars 0, 1, 2 and 0 again, so a round of three takes 2.25
        // seconds.
        ShowRacer(*configs[turn % configs.size()]);
        co_await RealSeconds(SecondsPerRacer);
    }
}

void UiShopSpecialPackage::ShowRacer(const RacerConfig& config)
{
    racerImage->sprite = config.halfIcon;
    racerCards->SetFormatedText(config.CardCount());
    TextEx::SetText(racerGroupId, config.GroupIdLabel());
    TextEx::SetText(racerName, config.Name());
}
