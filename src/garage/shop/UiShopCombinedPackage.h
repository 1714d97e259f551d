#pragma once

#include "core/dev/EditorTools.h"
#include "core/screens/Base.h"
#include "data/config/models/Packages.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"

/// A tile that sells coins, car cards and parts together, for gems. Set it up once.
class UiShopCombinedPackage final : public Base, public EditorTools::IInfo {
public:
    /// The index wraps round the configured packages, of which there must be one.
    UiShopCombinedPackage& Setup(int index);

    std::vector<EditorTools::ObjectInfo> GetInfo() const override;

private:
    void Buy(const Config::Models::CombinedPackage& package);

    Ref<Image> coinBackground;
    Ref<Halvik::Localization::LocalText> coinsLabel;
    Ref<Halvik::Localization::LocalText> coinDiscountLabel;
    /// The discount with its plate.
    Ref<SceneObject> discountBadge;
    Ref<Halvik::Localization::LocalText> infoLabel;
    Ref<Halvik::Localization::LocalText> gemPriceLabel;
    Ref<Button> purchaseButton;
    std::vector<Shared<Sprite>> images;
    HALVIK_FIELDS(UiShopCombinedPackage, Base, coinBackground, coinsLabel, coinDiscountLabel, discountBadge, infoLabel,
                  gemPriceLabel, purchaseButton, images)
};
