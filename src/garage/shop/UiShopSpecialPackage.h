#pragma once

#include "data/config/models/Packages.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/localization/LocalText.h"

class RacerConfig;
class UiShopSpecialPackageTimer;

/// The special offer's tile in the shop, which shows its three cars in turn. It goes once it has been bought, and
/// stops selling when the offer's time is up.
class UiShopSpecialPackage final : public Component {
public:
    UiShopSpecialPackage& Setup(const Shared<Config::Models::SpecialPackage>& pack);

private:
    Task Start() override;
    void ShowRacer(const RacerConfig& config);

    Ref<Halvik::Localization::LocalText> titleLabel;
    Ref<Halvik::Localization::LocalText> customeCardsLabel;
    Ref<Halvik::Localization::LocalText> gemsLabel;
    Ref<Halvik::Localization::LocalText> coinsLabel;
    Ref<Halvik::Localization::LocalText> badgeDiscountLabel;
    Ref<Halvik::Localization::LocalText> discountLabel;
    Ref<Halvik::Localization::LocalText> priceLabel;
    Ref<Halvik::Localization::LocalText> realPriceLabel;
    Ref<Button> purchaseButton;
    Ref<Image> racerImage;
    Ref<Halvik::Localization::LocalText> racerCards;
    Ref<Label> racerGroupId;
    Ref<Label> racerName;
    Ref<UiShopSpecialPackageTimer> timer;
    std::vector<Ref<RacerConfig>> configs;
    HALVIK_FIELDS(UiShopSpecialPackage, Component, titleLabel, customeCardsLabel, gemsLabel, coinsLabel,
                  badgeDiscountLabel, discountLabel, priceLabel, realPriceLabel, purchaseButton, racerImage, racerCards,
                  racerGroupId, racerName, timer)
};
