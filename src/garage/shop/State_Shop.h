#pragma once

#include "core/screens/GameState.h"

class UiShopCombinedPackage;
class UiShopResourcePackage;
class UiShopSpecialPackage;

/// The whole shop in one strip: the special offer, bundles, coins, gems and fuel tanks. It is built once, when the
/// server's time is known.
class State_Shop final : public Halvik::GameState {
public:
    /// position is how far the strip is scrolled.
    State_Shop& Setup(float position);

private:
    Task Start() override;
    void DisplayItems();

    Ref<RectTransform> content;
    Ref<UiShopSpecialPackage> specialPackageTemplate;
    Ref<UiShopCombinedPackage> combinedPackageTemplate;
    Ref<UiShopResourcePackage> coinPackageTemplate;
    Ref<UiShopResourcePackage> gemsPackageTemplate;
    Ref<UiShopResourcePackage> fuelPackageTemplate;
    float targetPosition = 0;
    HALVIK_FIELDS(State_Shop, GameState, content, specialPackageTemplate, combinedPackageTemplate, coinPackageTemplate,
                  gemsPackageTemplate, fuelPackageTemplate, targetPosition)
};
