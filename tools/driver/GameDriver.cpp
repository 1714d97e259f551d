#include "driver/GameDriver.h"

#include "realtime/Radio.h"
#include "ui/popups/Popup_Loading.h"

#include <thread>

namespace {

constexpr float PanelSeconds = 1.2f;

} // namespace

GameDriver::GameDriver(const Options& options)
    : GameLaunch{options.driver.utcSeconds}, Driver{options.driver}, serverSecondsAtStart{options.driver.utcSeconds}
{
    startup.serverClock = [this] { return serverSeconds.load(); };
    startup.Launch(runtime, options.serverUrl);
    if (options.player == Player::Veteran)
        MakeVeteran();
    if (!options.waitsForHome)
        return;
    Step();
    Settle();
    if (options.player == Player::Veteran)
        DismissPopups();
}

void GameDriver::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        serverSeconds = serverSecondsAtStart + static_cast<std::int64_t>(Time::SinceStartup());
        Driver::Step();
    }
}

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

void GameDriver::DismissPopups()
{
    constexpr int MostRounds = 20;
    for (int round = 0; round < MostRounds && Halvik::GameManager::CurrentPopup(); ++round) {
        Base::gameManager()->ClosePopup(true);
        Settle();
    }
}

void GameDriver::MakeVeteran() {}
