#pragma once

#include "core/screens/GameState.h"

class UiShopResourcePackage;

/// The gem or the coin packages alone, over whichever screen the player ran short on.
class Popup_Shop final : public Halvik::GameState {
public:
    /// Once.
    Popup_Shop& Setup(bool displayGems);

private:
    Task Start() override;

    Ref<UiShopResourcePackage> coinPackageTemplate;
    Ref<UiShopResourcePackage> gemsPackageTemplate;
    HALVIK_FIELDS(Popup_Shop, GameState, coinPackageTemplate, gemsPackageTemplate)
};
