/*
 * Fills the full-size page for one special package and sells it for money. Setup writes the texts,
 * starts three count-ups that then run on their own, and puts a car card into each holder. Buying
 * goes through Checkout::BuyForMoney, whose callback closes the popup and then tells the caller.
 * When the timer runs out, only the purchase button is switched off, so the page itself stays
 * open.
 */
#include "garage/shop/Popup_ShopSpecialPackage.h"

#include "core/helpers/CoreEx.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Time.h"
#include "garage/rewards/UiRacerCard.h"
#include "garage/shop/Checkout.h"
#include "garage/shop/SpecialOffer.h"
#include "garage/shop/UiShopSpecialPackageTimer.h"

using Halvik::Localization::LocalText;

namespace {

constexpr float OwnedAlpha = 0.6f;
constexpr int StampTilt = 15;

/// The count is cut short: it jumps to its end from three fifths of the way.
Task CountUp(Ref<LocalText> label, int value, float delay)
{
    constexpr float Duration = 3;
    // The rate is a fifth of the value per second, but the loop ends after about 3 seconds: 1000
    // coins climb to roughly 600 and then show 1000.
    constexpr float SecondsForWhole = 5;
    label->SetFormatedText(0);
    co_await Seconds(delay);
    float time = 0;
    while (time < Duration) {
        time += Time::Delta();
        label->SetFormatedText(RoundToInt(static_cast<float>(value) * Clamp01(time / SecondsForWhole)));
        co_await NextFrame();
    }
    label->SetFormatedText(value);
}

} // namespace

HALVIK_REGISTER(Popup_ShopSpecialPackage)

Popup_ShopSpecialPackage& Popup_ShopSpecialPackage::Setup(const Package& pack,
                                                          std::function<void(const Package&)> onPurchase)
{
    titleLabel->SetText(Checkout::TitleOf(*pack));
    priceLabel->SetText(pack->storePriceLabel);
    realPriceLabel->SetText(pack->storeLastPriceLabel);
    discountLabel->SetText(std::to_string(pack->discount));
    purchaseButtonDiscountLabel->SetFormatedText(pack->discount);
    // The starts are staggered, so the parts begin to count first and the coins last.
    DisplayValue(customeCardsLabel, pack->customes, 1.25f);
    DisplayValue(gemsLabel, pack->gem, 1.75f);
    DisplayValue(coinsLabel, pack->coin, 2);

    const std::vector<int> racerIds = ShopLogic::SpecialOffer::Racers(*pack);
    // The holders set the number of rounds. at() throws if there are more of them than car ids or
    // stamps.
    for (std::size_t slot = 0; slot < cardHolder.size(); ++slot)
        DisplayRacer(racerIds.at(slot), *cardHolder[slot], *soldImage.at(slot));

    const Action onGranted = Guarded(*this, [this, pack, onPurchase = std::move(onPurchase)] {
        // The popup closes first, so a screen that onPurchase opens is not the one that Back
        // leaves.
        Back();
        if (onPurchase)
            onPurchase(pack);
    });
    purchaseButton->onClick.Add(*this, [pack, onGranted] { Checkout::BuyForMoney(pack, onGranted); });
    timer->onTimeout.Add(*this, [this] { purchaseButton->interactable = false; });
    UiShowHide::ShowAll(this);
    return *this;
}

void Popup_ShopSpecialPackage::DisplayValue(Ref<LocalText> label, int value, float delay)
{
    StartTask(CountUp(label, value, delay));
}

void Popup_ShopSpecialPackage::DisplayRacer(int racerId, SceneObject& holder, SceneObject& stamp)
{
    SceneObject& card = GlobalFactory::CreateRacerCard(racerId, &holder)->Owner();
    const bool isOwned = Profile::Racers::IsUnlocked(racerId);
    stamp.SetParent(&card);
    stamp.SetActive(isOwned);
    if (!isOwned)
        return;
    card.AddComponent<PanelGroup>().alpha = OwnedAlpha;
    stamp.SetLocalEuler({0, 0, static_cast<float>(Random::Shared().Int(-StampTilt, StampTilt))});
}
