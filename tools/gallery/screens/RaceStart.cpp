/*
 * Fills the static RaceInfo by hand, Reset first and specs after it, then opens State_GoToRace,
 * once for a story race and once for a league.
 */
#include "data/profile/Profile.h"
#include "gallery/GalleryScreen.h"
#include "race/modes/RaceLogic_League.h"
#include "race/modes/RaceLogic_Story.h"
#include "race/start/State_GoToRace.h"

GALLERY_SCREEN(State_GoToRace)
{
    RaceInfo::Reset(RaceInfo::Mode::Story, std::make_shared<RaceLogic_Story>(4));
    RaceInfo::specs = {.mapId = 2, .skyId = RaceInfo::Specifications::NightRain, .maxPlayers = 2};
    game.Open<State_GoToRace>();
}

GALLERY_SCREEN(State_GoToRace_League)
{
    RaceInfo::Reset(RaceInfo::Mode::Leagues, std::make_shared<RaceLogic_League>());
    RaceInfo::specs = {.waitDuration = 20, .mapId = 0, .skyId = RaceInfo::Specifications::Day};
    RaceInfo::leagues.racerPower = Profile::Racers::CurrentPower();
    game.Open<State_GoToRace>();
    // Waits for three entries, one more than the two opponents in the label.
    game.Await([] { return RaceInfo::players.size() == 3; }, "two opponents");
}
