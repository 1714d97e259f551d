/*
 * Starts the whole game on a Driver and adds the steps that a game test repeats: getting past
 * loading, popups, typed text and rewards. The constructor launches the game, prepares the
 * player's profile if asked, and then runs frames until the loading overlay is gone. All waiting
 * ends up in the overridden Step, which keeps the server's clock in time with the game's.
 */
#include "driver/GameDriver.h"

#include "core/resources/ResourceFiles.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "engine/device/Preferences.h"
#include "garage/rewards/Popup_Rewards.h"
#include "ui/localization/TextTyper.h"
#include "ui/popups/Popup_Loading.h"

#include <algorithm>

namespace {

// Game time that Settle allows after the loading overlay has closed, about 72 frames at the
// default rate.
constexpr float PanelSeconds = 1.2f;
constexpr int PastTheJourney = 100;
constexpr int VeteranGems = 5'000, VeteranCoins = 500'000;
// The veteran's cars, named by id so that a car added to the catalogue changes nothing here: from every class, cheap
// and dear. It drives the fifth.
constexpr int VeteranCars[] = {10, 70, 130, 180, 240, 300, 360, 420};
// Must be one of VeteranCars, since MakeVeteran unlocks only those and the chosen car.
constexpr int DrivenCar = 240;

} // namespace

// The order matters: the server clock is set before the launch, and the profile is changed after
// it but before the first Step here. Without `waitsForHome` this returns before that Step, and the
// caller has to run the frames.
GameDriver::GameDriver(const Options& options)
    : GameLaunch{options.driver.utcSeconds}, Driver{options.driver}, serverSecondsAtStart{options.driver.utcSeconds}
{
    startup.serverClock = [this] { return serverSeconds.load(); };
    if (options.serverUrl.empty())
        roomNetwork.emplace();
    startup.Launch(runtime, options.serverUrl);
    if (options.player == Player::Veteran)
        MakeVeteran(options.car);
    if (!options.waitsForHome)
        return;
    Step();
    Settle();
    if (options.player == Player::Veteran)
        DismissPopups();
}

// Runs the frames singly, so that the server's time is renewed before each one. Fractions are
// dropped: 2.9 s after startup the server is 2 s past its start. The base's Step is named in full,
// as a plain call would recurse.
void GameDriver::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        serverSeconds = serverSecondsAtStart + static_cast<std::int64_t>(Time::SinceStartup());
        Driver::Step();
    }
}

// Jumps ahead in one leap with a single frame. An hour costs one frame here, where Wait would run
// about 216,000.
void GameDriver::Skip(double seconds)
{
    Time::Advance(seconds);
    Step();
}

void GameDriver::Settle()
{
    WaitUntil([] { return !Popup_Loading::IsOpen(); }, "the please-wait overlay to close", 120);
    Wait(PanelSeconds);
}

void GameDriver::Read()
{
    constexpr float LongestText = 30;
    const auto isTyping = [](const Halvik::TextTyper* typer) { return typer->IsTyping(); };
    // Holds at once when there is no typer at all.
    WaitUntil([&] { return std::ranges::none_of(Scene::FindAll<Halvik::TextTyper>(), isTyping); },
              "the text to be typed out", LongestText);
}

void GameDriver::DismissPopups()
{
    constexpr int MostRounds = 20;
    // Closing one popup may bring up the next, hence the rounds. After 20 it gives up without an
    // error, so a popup can still be open.
    for (int round = 0; round < MostRounds && Halvik::GameManager::CurrentPopup(); ++round) {
        Base::gameManager()->ClosePopup(true);
        Settle();
    }
}

// Adds the current screen and popup to the message, as in "waited 5 s in vain for the shop on Home
// under no popup". Runtime errors thrown by the condition or by a frame are extended in the same
// way.
void GameDriver::Await(const std::function<bool()>& condition, std::string_view what, float seconds)
{
    try {
        WaitUntil(condition, what, seconds);
    } catch (const std::runtime_error& failure) {
        const Ref<Halvik::GameState> state = Halvik::GameManager::CurrentState();
        const Ref<Halvik::GameState> popup = Halvik::GameManager::CurrentPopup();
        throw std::runtime_error{fmt::format("{} on {} under {}", failure.what(),
                                             state ? state->Owner().Name() : "no screen",
                                             popup ? popup->Owner().Name() : "no popup")};
    }
}

void GameDriver::CollectRewards()
{
    const Ref<Popup_Rewards> rewards = WaitFor<Popup_Rewards>(60);
    constexpr int MostRounds = 200;
    // Ends as soon as this very popup is no longer the one showing; another rewards popup after it
    // is left to the caller.
    for (int round = 0; rewards && Showing<Popup_Rewards>().Get() == rewards.Get(); ++round) {
        if (round == MostRounds)
            throw std::runtime_error{"the rewards never close"};
        // At most one button is tapped in a round, because a tap can change which of them react.
        // If none does, the round just waits.
        for (const char* button : {"Popup_Rewards/Cover", "Popup_Rewards/Spin", "Popup_Rewards/Continue"})
            if (IsTappable(button)) {
                Tap(button);
                break;
            }
        Wait(0.5f);
    }
    Settle();
}

// Fails with a logic_error if a car is not in the catalogue; the gems, coins and earlier cars have
// been granted by then.
void GameDriver::MakeVeteran(std::optional<int> car)
{
    Profile::SetTutorials(PastTheJourney);
    Profile::SetTotalRaces(PastTheJourney);
    Profile::SetNeedLanguage(false);
    Profile::Grant("test", "veteran", VeteranGems, VeteranCoins);

    std::vector<int> cars(std::begin(VeteranCars), std::end(VeteranCars));
    // A chosen car that the veteran has already is not given its cards twice.
    if (car && std::ranges::find(cars, *car) == cars.end())
        cars.push_back(*car);
    for (const int id : cars) {
        const Ref<RacerConfig> config = RacerFactory::Racer::GetConfig(id);
        if (!config)
            throw std::logic_error{fmt::format("there is no car {} in the catalogue", id)};
        // Each car gets its full number of cards before it is unlocked.
        Profile::Racers::AddCards(id, config->CardCount());
        Profile::Racers::Unlock(id);
    }
    Profile::Racers::SetCurrentId(car.value_or(DrivenCar));
    // Marks every tutorial found in the resources as already displayed, so that new ones are
    // covered without a list here.
    for (const auto& hint : Halvik::ResourceFiles::FindAll("Tutorials", true))
        Preferences::SetInt("Popup_Tutorial.Displayed." + hint.name, 1);
}
