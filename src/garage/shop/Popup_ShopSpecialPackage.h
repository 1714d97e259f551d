#pragma once

#include "core/screens/GameState.h"
#include "data/config/models/Packages.h"
#include "engine/canvas/Button.h"
#include "ui/localization/LocalText.h"

class UiShopSpecialPackageTimer;

/// The special offer at full size: its three cars as cards, and its amounts counting up.
class Popup_ShopSpecialPackage final : public Halvik::GameState {
public:
    using Package = Shared<Config::Models::SpecialPackage>;

    /// onPurchase, which may be empty, runs once the package has been granted and the popup has closed.
    Popup_ShopSpecialPackage& Setup(const Package& pack, std::function<void(const Package&)> onPurchase);
    /// Shows 0, and after the delay counts up to the value.
    void DisplayValue(Ref<Halvik::Localization::LocalText> label, int value, float delay);

private:
    void DisplayRacer(int racerId, SceneObject& holder, SceneObject& stamp);

    Ref<Halvik::Localization::LocalText> titleLabel;
    Ref<Halvik::Localization::LocalText> priceLabel;
    Ref<Halvik::Localization::LocalText> realPriceLabel;
    Ref<Halvik::Localization::LocalText> discountLabel;
    Ref<Button> purchaseButton;
    Ref<Halvik::Localization::LocalText> purchaseButtonDiscountLabel;
    Ref<Halvik::Localization::LocalText> customeCardsLabel;
    Ref<Halvik::Localization::LocalText> gemsLabel;
    Ref<Halvik::Localization::LocalText> coinsLabel;
    /// One of each for every car. The stamp marks a car that the player already has.
    std::vector<Ref<SceneObject>> cardHolder;
    std::vector<Ref<SceneObject>> soldImage;
    Ref<UiShopSpecialPackageTimer> timer;
    HALVIK_FIELDS(Popup_ShopSpecialPackage, GameState, titleLabel, priceLabel, realPriceLabel, discountLabel,
                  purchaseButton, purchaseButtonDiscountLabel, customeCardsLabel, gemsLabel, coinsLabel, cardHolder,
                  soldImage, timer)
};
