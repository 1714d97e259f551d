/*
 * Prepares the profile, missions, offers and driver hires that the garage and shop screens
 * display, then opens each screen through its logic class, the game manager or the driver. Data is
 * mostly written before the screen opens. Where a screen has several views, the code taps,
 * settles, saves a picture and dismisses popups before moving to the next.
 */
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "gallery/GalleryScreen.h"
#include "garage/drivers/DriversLogic.h"
#include "garage/drivers/State_Drivers.h"
#include "garage/inventory/Popup_Inventory.h"
#include "garage/market/State_BlackMarket.h"
#include "garage/market/UiBlackMarketPackage.h"
#include "garage/missions/DailyMissionsLogic.h"
#include "garage/missions/State_DailyMissions.h"
#include "garage/shop/Popup_ShopSpecialPackage.h"
#include "garage/shop/ShopLogic.h"
#include "garage/shop/SpecialOffer.h"
#include "garage/timers/TimerManager.h"
#include "garage/vip/Popup_VipRoom.h"
#include "garage/vip/State_VipRoom.h"

namespace {

// Takes the first racer config in the group, adds its full card count and raises its speed level
// to the maximum. The group must contain at least one racer, because the search result is
// dereferenced at once.
void UnlockCarOfGroup(int group)
{
    const auto racer = *std::ranges::find(RacerFactory::Racer::All(), group,
                                          [](const Ref<RacerConfig>& config) { return config->GroupId(); });
    Profile::Racers::AddCards(racer->Id(), racer->CardCount())->Level().SetSpeed(racer->MaxUpgradeLevel());
}

} // namespace

GALLERY_SCREEN(State_Shop)
{
    ShopLogic::OpenStateShop(0);
    game.Settle();
    gallery.Save(game, "Start");
    ShopLogic::OpenStateShop(3000);
    game.Settle();
}

GALLERY_SCREEN(Popup_Shop)
{
    ShopLogic::OpenPopupShop(false);
}

GALLERY_SCREEN(Popup_ShopSpecialPackage)
{
    ShopLogic::SpecialOffer::Refresh();
    const auto offer = ShopLogic::SpecialOffer::CurrentPackage();
    // Gives the player the full card count for the offer's first racer before the popup is set up
    // with that offer.
    Profile::Racers::AddCards(offer->racerIds.x, RacerFactory::Racer::GetConfig(offer->racerIds.x)->CardCount());
    Base::gameManager()->OpenPopup<Popup_ShopSpecialPackage>()->Setup(offer, {});
    game.Wait(4);
}

GALLERY_SCREEN(State_BlackMarket)
{
    game.Open<State_BlackMarket>();
    // Empties package 1 after the state is opened and before the buy button is tapped.
    UiBlackMarketPackage::GetPackage(1)->count = 0;
    game.Tap("Offer/Buy");
}

GALLERY_SCREEN(State_DailyMissions)
{
    Profile::SetChallengesLevel(30);
    DailyMissionsLogic::CreateMissions(DailyMissionsLogic::MissionsPerDay);
    const auto missions = DailyMissionsLogic::Missions();
    missions[0]->forceOneRace = missions[0]->forceNoCrash = true;
    // Mission 0 gets half of each y, rounded down, so a y of 5 gives an x of 2 and a y of 1 gives
    // 0. Mission 1 gets x equal to y. The two missions thus show partial and full counters side by
    // side.
    for (int set = 0; set < DailyMission::SetCount; ++set)
        for (int counter = 0; counter < DailyMission::Data::Count; ++counter) {
            (*missions[0])[set][counter].x = (*missions[0])[set][counter].y / 2;
            (*missions[1])[set][counter].x = (*missions[1])[set][counter].y;
        }
    game.Open<State_DailyMissions>();
    game.Wait(2);
    gallery.Save(game, "Grade");
    game.DismissPopups();
}

GALLERY_SCREEN(State_Drivers)
{
    const auto& drivers = GlobalConfig::RemoteConfig().drivers;
    // Writes the hire straight into the profile, stamped with the current server time, instead of
    // going through the popup as DriverHired does.
    const auto hire = [&](int index) {
        Profile::SetDriver(index, TimerManager::ServerSeconds());
        DriversLogic::ResetRaceTime(*drivers[index]);
    };
    for (const int group : {1, 2, 3})
        UnlockCarOfGroup(group);
    // Each pass takes the cards from the racer just found, so the next search must return a
    // different one. The loop ends when group 4 yields none, which sets up the "NoCar" view.
    while (const auto racer = DriversLogic::FindBestRacerInGroup(4))
        racer->SetCards(0);
    hire(0);
    // The skip has to sit between the two hires: driver 0 then has two days behind it for
    // "Earned", while driver 1 has just started for "Racing".
    game.Skip(2 * TimerManager::SecondsPerDay);
    hire(1);
    game.Open<State_Drivers>();
    for (const auto& [index, view] : {std::pair{0, "Earned"}, {1, "Racing"}, {2, "Unhired"}, {3, "NoCar"}}) {
        game.Tap(*game.FindAll("Drivers/Driver").at(index));
        game.Wait(0.5f);
        game.Settle();
        gallery.Save(game, view);
        // Closes this driver's popup before the next driver in the list is tapped.
        game.DismissPopups();
    }
}

GALLERY_SCREEN(DriverHired)
{
    game.Open<State_Drivers>();
    game.Tap("Drivers/Driver");
    // Lets the driver popup settle before its Hire button is looked up by path.
    game.Settle();
    game.Tap("Popup_DriverInfo/Hire");
    game.Settle();
    gallery.Save(game, "Question");
    game.Tap("Popup_Confirm/Ok");
}

GALLERY_SCREEN(Popup_VipRoom)
{
    Base::gameManager()->OpenPopup<Popup_VipRoom>();
}

GALLERY_SCREEN(State_VipRoom)
{
    game.Open<State_VipRoom>();
}

GALLERY_SCREEN(Popup_Inventory)
{
    for (const int racerId : {100, 140, 230, 320, 420})
        Profile::Racers::AddCards(racerId, RacerFactory::Racer::GetConfig(racerId)->CardCount() + racerId / 30);
    Base::gameManager()->OpenPopup<Popup_Inventory>();
}
