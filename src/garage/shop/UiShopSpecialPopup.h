#pragma once

#include "data/config/models/Packages.h"
#include "engine/canvas/Button.h"
#include "ui/localization/LocalText.h"

class UiShopSpecialPackageTimer;
class UiShowHide;

/// The banner of the special offer (Menus/Shop/OfferBanner). An offer that this run has not shown yet opens by itself.
class UiShopSpecialPopup final : public Component {
private:
    void OnCreate() override;
    Task Start() override;
    void OpenOffer(const Shared<Config::Models::SpecialPackage>& pack);
    void RemoveHolder(float delay);

    static inline Shared<Config::Models::SpecialPackage> lastPack;

    Ref<UiShowHide> holder;
    Ref<Halvik::Localization::LocalText> infoLabel;
    Ref<Button> button;
    Ref<UiShopSpecialPackageTimer> timer;
    HALVIK_FIELDS(UiShopSpecialPopup, Component, holder, infoLabel, button, timer)
};
