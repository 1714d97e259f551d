/*
 * Pictures the home screen, settings, profile and the popups that belong to them. A body changes
 * the profile or the news first and then opens the screen that reads them. ShowPopup handles
 * popups that need one picture each: it closes them again, so that several can follow over the
 * same screen. Whatever is open when the body returns becomes the exhibit's final picture.
 */
#include "data/config/News.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "data/racers/RacerFactory.h"
#include "gallery/GalleryScreen.h"
#include "garage/selection/State_SelectRacer.h"
#include "garage/upgrade/State_Upgrade.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/hints/Popup_Welcome.h"
#include "menus/home/State_Home.h"
#include "menus/popups/Popup_Cast.h"
#include "menus/popups/Popup_ChatPool.h"
#include "menus/popups/Popup_LeagueRacerOffer.h"
#include "menus/popups/Popup_News.h"
#include "menus/popups/Popup_RateUs.h"
#include "menus/profile/Popup_AccountSelection.h"
#include "menus/profile/Popup_TransferAccount.h"
#include "menus/profile/State_Profile.h"
#include "menus/settings/Popup_AutoConfig.h"
#include "menus/settings/Popup_Languages.h"
#include "menus/settings/Popup_SteeringMode.h"
#include "menus/settings/State_Settings.h"

namespace {

void Focus(const GameDriver& game, std::string_view place)
{
    GameDriver::Showing<State_Home>()->SetFocused(game.Find(place).GetComponent<Button>());
}

/// Pictures the popup under its own name, and closes it.
template <class Popup>
void ShowPopup(GameDriver& game, const Gallery& gallery, const std::function<void(Popup&)>& setUp = {})
{
    const Ref<Popup> popup = Base::gameManager()->OpenPopup<Popup>();
    // Runs before the settling, so that what it sets is in the picture.
    if (setUp)
        setUp(*popup);
    game.Settle();
    // The type's name becomes the view, as in "State_Settings-Popup_Languages.png".
    gallery.Save(game, TypeName<Popup>());
    // Closes this very popup, so that the screen below is free for the next one.
    Base::gameManager()->ClosePopup(popup.Get());
}

} // namespace

GALLERY_SCREEN(State_Home)
{
    game.Settle();
    gallery.Save(game, "veteran");
    Focus(game, "State_Home/Missions");
    game.Wait(1);
    gallery.Save(game, "east");

    // Turns the veteran into a beginner. Home is opened again so that it is built from the new
    // value, and the final picture stands against "veteran".
    Profile::SetTutorials(1);
    game.Open<State_Home>();
    Focus(game, "State_Home/Garage");
}

/// The markers of the car gallery and of the first upgrade, early in the journey.
GALLERY_SCREEN(JourneyMarkers)
{
    Profile::SetTutorials(6);
    Profile::Racers::AddCards(40, RacerFactory::Racer::GetConfig(40)->CardCount());
    game.Open<State_SelectRacer>();
    game.Wait(1);
    gallery.Save(game, "Gallery");
    // Puts the level back to 0, so that the purchase below is a first upgrade.
    Profile::Racers::GetCurrentProfile()->Level().SetSpeed(0);
    game.Open<State_Upgrade>();
    game.Tap("Tiles/Speed");
    game.Tap("Window/Buy");
    game.Wait(1);
}

GALLERY_SCREEN(Popup_Tutorial)
{
    Popup_Tutorial::Display("league_wrong", false, {});
    game.Wait(3);
    gallery.Save(game, "question");
    // The question has to be gone before the next tutorial is displayed.
    game.Tap("Popup_Tutorial/Cancel");
    Popup_Tutorial::Display("home_story", false, {});
    game.Wait(2);
}

GALLERY_SCREEN(State_Settings)
{
    game.Open<State_Settings>();
    for (const std::string tab : {"NoticesTab", "AboutTab"}) {
        game.Tap(tab);
        game.Settle();
        gallery.Save(game, tab);
    }
    // Returns to the first tab, over which the popups are pictured and which the final picture
    // shows.
    game.Tap("GameTab");
    ShowPopup<Popup_SteeringMode>(game, gallery);
    ShowPopup<Popup_Languages>(game, gallery);
    ShowPopup<Popup_AutoConfig>(game, gallery);
}

GALLERY_SCREEN(State_Profile)
{
    game.Open<State_Profile>();
    ShowPopup<Popup_TransferAccount>(game, gallery);
    ShowPopup<Popup_AccountSelection>(game, gallery);
    game.Tap("Faces/Increase");
}

GALLERY_SCREEN(SmallPopups)
{
    // The set-up step is used here to walk through the popup. It saves the tuning view, then waits
    // until the Next button exists. ShowPopup then saves the finished popup under its plain name.
    ShowPopup<Popup_Welcome>(game, gallery, [&](Popup_Welcome&) {
        game.Settle();
        gallery.Save(game, "Popup_Welcome-Tuning");
        game.Await([&] { return game.TryFind("Popup_Welcome/Next") != nullptr; }, "the tuner");
    });
    ShowPopup<Popup_RateUs>(game, gallery);
    ShowPopup<Popup_ChatPool>(game, gallery);
    ShowPopup<Popup_Cast>(game, gallery);
    ShowPopup<Popup_LeagueRacerOffer>(game, gallery, [](Popup_LeagueRacerOffer& offer) { offer.Setup(3, {}); });

    // Each item fills in different fields: a bare message, a long Persian one with a reward, and
    // one with a link. The data must be set before the popup opens below.
    News::SetData(R"({"list": [
        {"number": 1, "message": "A new league season starts every Monday."},
        {"number": 8, "message": "از صبر شما در زمان تعمیر سرور ممنونیم. این هدیه کوچک را از طرف همه بچه‌های گاراژ قبول کنید و به جاده برگردید.",
         "actionTitle": "دریافت", "reward": 500},
        {"number": 9, "message": "Three new cars have arrived in town.", "actionTitle": "Read more",
         "actionUrlGoogle": "https://example.org"}]})");
    // Not opened through ShowPopup, which would close it: it stays for the final picture.
    Base::gameManager()->OpenPopup<Popup_News>();
}
