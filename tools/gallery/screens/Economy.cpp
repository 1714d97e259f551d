/*
 * Stages rewards, the lootbox, fuel and the box timer. Each body first puts the profile, timers or
 * race state in place, then opens the screen and saves the stages on the way. ShowScreen takes the
 * last picture.
 */
#include "data/profile/Profile.h"
#include "engine/assets/Resources.h"
#include "gallery/GalleryScreen.h"
#include "garage/boxes/State_LoadingBox.h"
#include "garage/fuel/FuelSystem.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/rewards/RewardLogic.h"

GALLERY_SCREEN(Popup_Rewards)
{
    RewardLogic::Reward reward{.gems = 25, .coins = 12'450, .cards = {{420, 1}, {290, 3}, {140, 12}}};
    RewardLogic::AddRacerCcustom(reward, 1, 230);
    Profile::Racers::AddCards(Profile::Racers::CurrentId(), 3);
    Popup_Rewards::Display(reward);
    game.Settle();
    gallery.Save(game, "Closed");
    game.Tap("CardTile/Cover");
    game.Wait(0.5f);
    gallery.Save(game, "Turning");
    // Counted from the tap, the pictures fall at 0.5 s, at 3.9 s and, with ShowScreen's own wait,
    // at about 8.4 s.
    game.Wait(3.4f);
    gallery.Save(game, "Cards");
    game.Wait(3);
}

GALLERY_SCREEN(Lootbox)
{
    RaceInfo::Reset(RaceInfo::Mode::Tutorial, nullptr);
    Profile::SetCardLootboxChance(14);
    Popup_Rewards::ShowLootbox();
    Popup_Rewards::Display(RewardLogic::Reward{.coins = 2'400});
    game.Wait(5);
    gallery.Save(game, "Offer");
    game.Tap("Lootbox/Spin");
    game.Wait(2.6f);
    gallery.Save(game, "Won");
    game.Wait(2);
}

GALLERY_SCREEN(Popup_FuelTimerSkip)
{
    // Takes a full tank's worth of fuel away, so that there is a refill to skip.
    FuelSystem::Compute(-FuelSystem::FullTank);
    TimerManager::Set(TimerManager::Type::FullFuelTimer, FuelSystem::RefillInterval());
    Instantiate(*Resources::LoadTemplate("Kit/RaceButton"), Base::gameManager()->Owner().Find("Canvas"));
    // Lets the new button go through a frame before it is pictured and tapped.
    game.Step();
    gallery.Save(game, "RaceButton");
    game.Tap("Canvas/RaceButton");
}

GALLERY_SCREEN(State_LoadingBox)
{
    game.Open<State_LoadingBox>();
    gallery.Save(game, "Waiting");
    game.Skip(TimerManager::SecondsPerHour);
}
