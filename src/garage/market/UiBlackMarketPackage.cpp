/*
 * Shows one stored offer on each tile and sells its cards one by one. Setup binds the tile to an
 * index, Display reads the offer behind it, and a paid purchase changes that shared offer, saves
 * the list and redraws the tiles.
 */
#include "garage/market/UiBlackMarketPackage.h"

#include "app/Game.h"
#include "core/helpers/TransformEx.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "garage/rewards/UiRacerCard.h"
#include "garage/shop/Checkout.h"

HALVIK_REGISTER(UiBlackMarketPackage)

UiBlackMarketPackage& UiBlackMarketPackage::Setup(int pindex)
{
    index = pindex;
    Display();
    purchaseButton->onClick.Add(*this, [this] { Buy(); });
    return *this;
}

void UiBlackMarketPackage::Display()
{
    // Fetched anew on each redraw, because CreatePackages replaces the offer objects.
    pack = GetPackage(index);
    if (!pack)
        return Destroy(Owner());

    TransformEx::RemoveChildren(cardHolder);
    // The price is for one card, so the card must not show the number that unlocks the car.
    GlobalFactory::CreateRacerCard(pack->racerId, cardHolder)->Setup(pack->racerId, 1);
    // With 50 cards to unlock and 30 collected this shows 20. The label is hidden once nothing is
    // missing.
    const int needed = pack->racerCardsCount - Profile::Racers::GetCollectedCards(pack->racerId);
    neededCards->SetActive(needed > 0);
    neededCards->SetFormatedText(needed);
    remainedCards->SetFormatedText(pack->count);
    priceLabel->SetText(std::to_string(pack->Price()));
    gemImage->SetActive(!pack->priceIsCoins);
    coinImage->SetActive(pack->priceIsCoins);

    const bool isInStock = pack->count > 0;
    purchaseButton->interactable = isInStock;
    purchaseObject->SetActive(isInStock);
    soldOutObject->SetActive(!isInStock);
}

void UiBlackMarketPackage::DisplayAll()
{
    for (UiBlackMarketPackage* tile : all)
        tile->Display();
}

void UiBlackMarketPackage::Buy()
{
    // The guard is asked last, so a tap on a sold-out offer does not reach it.
    if (!pack || pack->count <= 0 || !guard.Accept())
        return;
    Checkout::PlayPurchaseSound();
    const auto onPaid = [this](const Halvik::Game::Receipt&) { OnPurchased(); };
    if (pack->priceIsCoins)
        Halvik::Game::InitializeLevel("blackmarket", "coins", pack->Price(), onPaid);
    else
        Halvik::Game::InitializeEnvironment("blackmarket", "gems", pack->Price(), onPaid);
}

void UiBlackMarketPackage::OnPurchased()
{
    Profile::Racers::AddCards(pack->racerId, 1);
    --pack->count;
    SavePackages();
    // Another tile may show the same offer, so redrawing this one alone could leave an old count
    // and price there.
    DisplayAll();
}
