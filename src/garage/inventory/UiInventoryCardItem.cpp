/*
 * One row of spare cards for one car, with its price. Setup adds the row to the static totals and
 * Sell takes it out again, which is how Popup_Inventory learns what is left. Sell serves both the
 * row's own button and the sale of everything.
 */
#include "garage/inventory/UiInventoryCardItem.h"

#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerConfig.h"
#include "garage/shop/Checkout.h"
#include "ui/localization/TextEx.h"

HALVIK_REGISTER(UiInventoryCardItem)

UiInventoryCardItem& UiInventoryCardItem::Setup(const RacerConfig& config, int spareCount)
{
    // Rounded up, plus 1, so a cheap car's card still brings something. A factor of 0.05 on a
    // price of 250 gives 13 + 1 = 14, and three cards bring 42.
    const double cardPrice =
        std::ceil(GlobalConfig::Shop().inventorySellFactor * static_cast<float>(config.Price())) + 1.0;
    racerId = config.Id();
    count = spareCount;
    price = TruncateToInt(count * cardPrice);
    TotalCount += count;
    TotalPrice += price;

    racerImage->sprite = config.halfIcon;
    countLabel->SetFormatedText(count);
    groupLabel->SetText(config.GroupIdLabel());
    TextEx::SetText(nameLabel, config.Name());
    priceLabel->SetFormatedText(price);
    sellButton->onClick.Add(*this, [this] {
        if (!guard.Accept())
            return;
        Checkout::PlayPurchaseSound();
        Sell();
    });
    return *this;
}

void UiInventoryCardItem::Sell()
{
    // Zeroed first, so a row sold by its button and then reached by SellAll pays only once.
    const int sold = std::exchange(count, 0);
    if (sold == 0)
        return;
    sellButton->interactable = false;
    Profile::Racers::AddCards(racerId, -sold);
    Profile::Grant("inventory", "sell", price, 0);
    TotalCount -= sold;
    TotalPrice -= price;
    Destroy(Owner());
}
