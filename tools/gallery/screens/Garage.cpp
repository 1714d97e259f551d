/*
 * Leads the game through the garage, upgrade, customising and car selection screens. The profile
 * is changed before a screen opens, so that the screen shows the state wanted. Camera moves are
 * waited out, and passing moments are saved on the way.
 */
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "data/racers/RacerFactory.h"
#include "engine/canvas/ScrollView.h"
#include "gallery/GalleryScreen.h"
#include "garage/custom/State_Custome.h"
#include "garage/scene/GarageRacer.h"
#include "garage/selection/State_SelectRacer.h"
#include "garage/selection/State_UnlockRacer.h"
#include "garage/showroom/ShownRacer.h"
#include "garage/showroom/State_Garage.h"
#include "garage/upgrade/State_Upgrade.h"

namespace {

constexpr int LockedRacer = 350;
constexpr float CameraSeconds = 1.5f;

void TapAndWait(GameDriver& game, std::string_view path)
{
    game.Tap(path);
    game.Wait(CameraSeconds);
}

void ShowLockedRacer(GameDriver& game)
{
    // Added before the garage opens, so that the locked car already has some of its cards.
    Profile::Racers::AddCards(LockedRacer, 3);
    GarageRacer::LoadRacer(LockedRacer);
    game.Open<State_Garage>();
}

} // namespace

GALLERY_SCREEN(State_Garage)
{
    game.Open<State_Garage>();
    game.Wait(CameraSeconds);
}

GALLERY_SCREEN(Popup_RacerCardInfo)
{
    Profile::SetTutorials(10);
    ShowLockedRacer(game);
    gallery.Save(game, "garage");
    game.Tap("FindCards");
}

GALLERY_SCREEN(State_Upgrade)
{
    // One upgrade stands at its highest level and the other at 3, which leaves a level to buy
    // below.
    Profile::Racers::GetCurrentProfile()->Level().SetSpeed(ShownRacer::Config()->MaxUpgradeLevel());
    Profile::Racers::GetCurrentProfile()->Level().SetNitro(3);
    game.Open<State_Upgrade>();
    gallery.Save(game, "closed");
    TapAndWait(game, "State_Upgrade/Nitro");
    game.Tap("Window/Buy");
    // Short on purpose: the "bought" picture shows the moment after the purchase, and the final
    // one the screen at rest.
    game.Wait(0.25f);
    gallery.Save(game, "bought");
    game.Wait(CameraSeconds);
}

GALLERY_SCREEN(State_Custome)
{
    game.Open<State_Custome>();
    for (const std::string category : {"Paint", "Wheels", "Spoiler", "Vinyl", "Stance", "Neon"}) {
        TapAndWait(game, "Categories/" + category);
        // Each kind of category has its own controls. The at() calls throw when there are too few
        // entries, for example fewer than 34 swatches, and the exhibit fails instead of picturing
        // no change.
        if (category == "Stance")
            game.Tap("Front/Increase");
        else if (category == "Paint" || category == "Neon")
            game.Tap(*game.FindAll("Swatch").at(33));
        else
            game.Tap(*game.FindAll("Strip/Part").at(3));
        game.Wait(1);
        gallery.Save(game, category);
        // Returns to the list of categories, which the next round taps. After the last round it
        // leaves that list for the final picture.
        TapAndWait(game, "UiHeader/Back");
    }
}

GALLERY_SCREEN(State_SelectRacer)
{
    Profile::Racers::AddCards(20, 2);
    // This car gets as many cards as its config's CardCount and car 20 gets 2, so the list holds
    // both cases.
    Profile::Racers::AddCards(40, RacerFactory::Racer::GetConfig(40)->CardCount());
    game.Open<State_SelectRacer>();
    if (gallery.car) {
        // The list runs in the catalogue's order, so the car's place in it is about as far along.
        const auto& catalogue = RacerFactory::Racer::All();
        const auto place = std::ranges::find(catalogue, *gallery.car, &RacerConfig::Id) - catalogue.begin();
        // In a catalogue of 11, the sixth car has place 5 and is 5 / 10 = 0.5 along. The max keeps
        // a catalogue of one from dividing by zero.
        const float along =
            static_cast<float>(place) / static_cast<float>(std::max<std::ptrdiff_t>(1, std::ssize(catalogue) - 1));
        Scene::FindFirst<ScrollView>()->SetNormalizedPosition({along, 0});
        game.Wait(CameraSeconds);
    }
}

GALLERY_SCREEN(State_UnlockRacer)
{
    GarageRacer::LoadRacer(LockedRacer);
    Base::gameManager()->OpenState<State_UnlockRacer>()->Setup(LockedRacer);
    // The intro is caught at 1.6 s. The final picture comes at 1.6 + 1.4 + 1.5 = 4.5 s, the last
    // part being ShowScreen's wait.
    game.Wait(1.6f);
    gallery.Save(game, "intro");
    game.Wait(1.4f);
}
