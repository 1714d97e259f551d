/*
 * Builds the shop's strip of tiles from one callback of ConfirmServerTime, and leaves the screen
 * from the other. Setup only stores where to scroll; Start places the camera at once and leaves
 * the rest to the callback. Each template is copied for its entries and then destroyed.
 */
#include "garage/shop/State_Shop.h"

#include "core/helpers/TransformEx.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "garage/scene/GarageCamera.h"
#include "garage/shop/SpecialOffer.h"
#include "garage/shop/Tiles.h"
#include "garage/shop/UiShopCombinedPackage.h"
#include "garage/shop/UiShopResourcePackage.h"
#include "garage/shop/UiShopSpecialPackage.h"
#include "garage/timers/ConfirmServerTime.h"
#include "menus/hints/Popup_Tutorial.h"

#include <numeric>

HALVIK_REGISTER(State_Shop)

State_Shop& State_Shop::Setup(float position)
{
    // The strip moves left to show what lies further right, so a position of 300 becomes an x of
    // -300.
    targetPosition = -position;
    return *this;
}

Task State_Shop::Start()
{
    GarageCamera::SetCameraId(GarageCamera::Home);
    ConfirmServerTime(
        *this,
        [this] {
            DisplayItems();
            UiShowHide::ShowAll(this);
            Popup_Tutorial::Display("shop_open", true);
            // The strip has its width only once the tiles are laid out.
            DelayCall(0.1f, [this] { TransformEx::SetAnchordPositionX(content, targetPosition); });
        },
        [this] { Back(); });
    return {};
}

void State_Shop::DisplayItems()
{
    // Must come before CurrentPackage, which does not look at the timer and would still return an
    // offer that has run out.
    ShopLogic::SpecialOffer::Refresh();
    if (const auto offer = ShopLogic::SpecialOffer::CurrentPackage())
        AddTile(specialPackageTemplate).Setup(offer);
    Destroy(specialPackageTemplate->Owner());

    const Config::Models::RemoteData& config = GlobalConfig::RemoteConfig();
    // These tiles are set up by index, since each one picks its picture by it as well as its
    // package.
    std::vector<int> bundles(config.combinedPackages.size());
    std::iota(bundles.begin(), bundles.end(), 0);
    FillWithTiles(combinedPackageTemplate, bundles);
    FillWithTiles(coinPackageTemplate, config.coinPackages);
    FillWithTiles(gemsPackageTemplate, config.gemPackages);
    FillWithTiles(fuelPackageTemplate, config.fuelPackages);
}
