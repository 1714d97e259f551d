/*
 * Drives real races with RaceDriver and saves pictures at chosen moments. Each exhibit makes its
 * own driver, starts a race and switches the pilot between Racer, Wrecker and None to bring about
 * the next event. Waits on race state or on UI paths decide when most pictures are taken, so the
 * order of steps matters: each wait starts from where the last one left the race.
 */
#include "driver/RaceDriver.h"
#include "gallery/Gallery.h"
#include "race/playing/UiPlayingNitros.h"
#include "ui/localization/LocalKit.h"

namespace {

namespace LocalKit = Halvik::Localization::LocalKit;
using Sky = RaceInfo::Specifications::Sky;

// Sets the language before StartRace, so the race starts with it already in place.
void Start(RaceDriver& game, const Gallery& gallery, const RaceDriver::Race& race)
{
    if (gallery.isPersian)
        LocalKit::SetLanguageIndex(LocalKit::Persian, true);
    game.StartRace(race);
}

// Keeps the counter by reference but its starting value by copy: with a count of 2 on entry, the
// wait ends at 3. Earlier events therefore don't satisfy it, and the counter must outlive the
// call.
void WaitForAnother(RaceDriver& game, const int& count, std::string_view what)
{
    game.Await([&count, before = count] { return count > before; }, what);
}

} // namespace

GALLERY_LOCALISED_EXHIBIT(State_Playing)
{
    RaceDriver game{gallery.GameOptions()};
    Start(game, gallery, {.seconds = 70});
    // Held by reference, so the waits below see the counters change as the race runs.
    const RaceInfo::Stats& stats = RaceInfo::Player->stats;
    const auto save = [&](std::string_view view, float delay) {
        game.Wait(delay);
        gallery.Save(game, view);
    };
    save("Countdown", 1.5f);
    save("Go", 2);
    game.pilot = RaceDriver::Pilot::Racer;
    WaitForAnother(game, stats.totalOutpacesPerfect, "a perfect near miss");
    save("NearMiss", 0.1f);
    game.Await(UiPlayingNitros::IsBoostInRange, "the boost zone");
    game.pilot = RaceDriver::Pilot::None;
    save("BoostZone", 0);
    game.pilot = RaceDriver::Pilot::Racer;
    save("Boost", 1.5f);
    game.Await([] { return !RaceDriver::Car().IsNitrosUsing(); }, "the nitro to burn out");
    save("Traffic", 2);
    game.pilot = RaceDriver::Pilot::Wrecker;
    WaitForAnother(game, stats.totalCrashes, "a crash");
    save("Crash", 0.2f);
    game.pilot = RaceDriver::Pilot::Racer;
    game.WaitForFinish();
    save("Finish", 2.5f);
}

GALLERY_EXHIBIT(RaceWeather)
{
    RaceDriver game{gallery.GameOptions()};
    game.pilot = RaceDriver::Pilot::Racer;
    std::vector<Pixels> pictures;
    // Only the first pair needs its type spelled out; the element type is deduced from it and the
    // bare braces convert to it.
    for (const auto& [map, sky] :
         {std::pair{2, Sky::NightRain}, {4, Sky::DaySnow}, {3, Sky::DayRain}, {1, Sky::Night}}) {
        // The cast is required because map is an int, and braces refuse to narrow it.
        game.StartRace({.mapId = static_cast<std::uint8_t>(map), .skyId = sky, .seconds = 20});
        game.Wait(15);
        pictures.push_back(game.Screenshot());
        game.LeaveRace();
    }
    gallery.SaveSheet(pictures, 2);
}

GALLERY_LOCALISED_EXHIBIT(RaceTutorial)
{
    RaceDriver game{gallery.GameOptions()};
    Start(game, gallery, {.mode = RaceInfo::Mode::Tutorial, .mapId = 2, .seconds = 75, .racers = 2});
    for (const char* hint : {"Steering", "NitroIsFull", "NearMiss", "HalfFull", "Boost"}) {
        const std::string path = fmt::format("Tutorial/{}", hint);
        // Hints are awaited strictly in list order, so "NitroIsFull" is not looked for until
        // "Steering" has been found and saved.
        game.Await([&] { return game.TryFind(path) != nullptr; }, path);
        game.pilot = RaceDriver::Pilot::None;
        game.Wait(0.5f);
        gallery.Save(game, hint);
        // Hands control back to the racer after the picture, for the drive to the next hint.
        game.pilot = RaceDriver::Pilot::Racer;
    }
    game.WaitForFinish();
    game.Wait(2.3f);
    gallery.Save(game, "Winner");
}
