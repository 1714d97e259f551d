#pragma once

#include "core/dev/EditorTools.h"
#include "core/screens/Base.h"
#include "data/config/models/Packages.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"

/// A tile that sells coins for gems, or gems or a larger fuel tank for money. Set it up once.
class UiShopResourcePackage final : public Base, public EditorTools::IInfo {
public:
    UiShopResourcePackage& Setup(const Shared<Config::Models::CoinPackage>& package);
    UiShopResourcePackage& Setup(const Shared<Config::Models::GemPackage>& package);
    UiShopResourcePackage& Setup(const Shared<Config::Models::FuelPackage>& package);

    std::vector<EditorTools::ObjectInfo> GetInfo() const override;

private:
    void Display(int image, int amount, int discount);
    void Display(const Config::Models::ResourcePackage& package);
    void BuyCoins(const Config::Models::CoinPackage& package);
    Task FollowFuelCapacity(int amount);

    Ref<Image> background;
    Ref<Halvik::Localization::LocalText> amountLabel;
    Ref<Halvik::Localization::LocalText> discountLabel;
    /// The discount with its plate.
    Ref<SceneObject> discountBadge;
    /// Only a fuel tile needs it.
    Ref<Halvik::Localization::LocalText> descLabel;
    Ref<Halvik::Localization::LocalText> priceLabel;
    Ref<Button> purchaseButton;
    std::vector<Shared<Sprite>> images;
    HALVIK_FIELDS(UiShopResourcePackage, Base, background, amountLabel, discountLabel, discountBadge, descLabel,
                  priceLabel, purchaseButton, images)
};
