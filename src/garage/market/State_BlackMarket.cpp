/*
 * Opens the black market once the server's time is confirmed, and goes back if it is not. The
 * offers are loaded first, then one tile is made for each index from a template.
 */
#include "garage/market/State_BlackMarket.h"

#include "core/screens/GameManager.h"
#include "core/screens/UiShowHide.h"
#include "garage/market/UiBlackMarketPackage.h"
#include "garage/scene/GarageCamera.h"
#include "garage/shop/Tiles.h"
#include "garage/timers/ConfirmServerTime.h"
#include "menus/hints/Popup_Tutorial.h"

HALVIK_REGISTER(State_BlackMarket)

Task State_BlackMarket::Start()
{
    GarageCamera::SetCameraId(GarageCamera::Home);
    ConfirmServerTime(*this, [this] { DisplayItems(); }, [this] { Back(); });
    return {};
}

void State_BlackMarket::Update()
{
    // The hint's own picture of him stands beside the stall: one dealer is enough.
    if (dealer)
        dealer->SetActive(!dynamic_cast<Popup_Tutorial*>(Halvik::GameManager::CurrentPopup().Get()));
}

void State_BlackMarket::DisplayItems()
{
    // This must come before the tiles are set up, since a tile that finds no offer destroys
    // itself.
    UiBlackMarketPackage::LoadPackages();
    for (int index = 0; index < UiBlackMarketPackage::PackageCount; ++index)
        AddTile(racerCardPackageTemplate).Setup(index);
    Destroy(racerCardPackageTemplate->Owner());
    UiShowHide::ShowAll(this);
    Popup_Tutorial::Display("blackmarket_open", true);
    // Keeps waiting after the screen opens, so the note also appears if a later renewal finds no
    // car.
    StartTask([this]() -> Task {
        co_await Until([] { return !UiBlackMarketPackage::GetPackage(0); });
        emptyNote->SetActive(true);
    });
}
