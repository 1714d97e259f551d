#pragma once

#include "data/config/models/Packages.h"
#include "engine/canvas/Button.h"
#include "garage/shop/ShopLogic.h"
#include "services/Store.h"

class Base;

/// What the screens that sell something have in common.
namespace Checkout {

/// The package's name in the player's language, or else its configured title.
std::string TitleOf(const Config::Models::PricedPackage& package);
Halvik::Services::Product ProductOf(const Config::Models::PricedPackage& package);

/// Asks the store. Once paid for, the package is granted even when the screen has gone, so guard onGranted.
template <class Package>
void BuyForMoney(const Shared<Package>& package, Action onGranted = {})
{
    Halvik::Services::Store::Purchase(ProductOf(*package), [package, onGranted = std::move(onGranted)] {
        ShopLogic::Purchased(*package);
        if (onGranted)
            onGranted();
    });
}

/// Switches the tile's button off for a second.
void RestButton(Base& tile, Ref<Button> button);
void PlayPurchaseSound();

} // namespace Checkout
