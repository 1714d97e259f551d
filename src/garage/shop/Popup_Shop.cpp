/*
 * Setup builds tiles from one of two templates and removes the other, so a second call could not
 * count on finding both.
 */
#include "garage/shop/Popup_Shop.h"

#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "garage/shop/Tiles.h"
#include "garage/shop/UiShopResourcePackage.h"

HALVIK_REGISTER(Popup_Shop)

Popup_Shop& Popup_Shop::Setup(bool displayGems)
{
    if (displayGems)
        FillWithTiles(gemsPackageTemplate, GlobalConfig::RemoteConfig().gemPackages);
    else
        FillWithTiles(coinPackageTemplate, GlobalConfig::RemoteConfig().coinPackages);
    // Destroys the owner, so the whole unused object goes and not just its component.
    Destroy((displayGems ? coinPackageTemplate : gemsPackageTemplate)->Owner());
    return *this;
}

Task Popup_Shop::Start()
{
    UiShowHide::ShowAll(this);
    return {};
}
