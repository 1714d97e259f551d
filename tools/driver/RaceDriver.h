#pragma once

#include "driver/GameDriver.h"
#include "driver/RacingLine.h"
#include "race/racers/PlayerPresenter.h"

/// The whole game, with the means to get into a race and a pilot who drives it on the keyboard.
class RaceDriver : public GameDriver {
public:
    struct Race {
        RaceInfo::Mode mode = RaceInfo::Mode::FreeDrive;
        std::uint8_t mapId = 0;
        std::uint8_t skyId = RaceInfo::Specifications::Day;
        std::uint8_t seconds = 55;
        std::uint8_t racers = 4;
        RaceInfo::SteeringMode steering = RaceInfo::SteeringMode::Normal;
    };

    enum class Pilot {
        /// Touches nothing.
        None,
        /// Shaves the traffic, lights every full tank and boosts it. It looks ahead along every line it could take,
        /// and so touches nothing.
        Racer,
        /// Aims at the traffic.
        Wrecker,
        /// Sees the traffic late and swerves at the last moment, hitting some; lights nitro once the tank is full and
        /// never boosts.
        Beginner,
        /// Drives as Racer, but judges the coming cars one at a time and touches some of them: cheap enough that a
        /// benchmark measures the game rather than its pilot.
        Shaver
    };

    using GameDriver::GameDriver;

    /// The player's racer. Throws outside a race.
    static PlayerPresenter& Car() { return *RaceInfo::Player->presenter; }

    /// A free drive, or the tutorial race, without its menu. Returns as the countdown begins.
    void StartRace(const Race& race);
    void WaitForGreenLight();
    /// Returns in the frame of the finish.
    void WaitForFinish();
    /// Goes home without a result.
    void LeaveRace();
    /// From home through the free drive's screen, the race and its results, and back home, closing as a player would
    /// whatever follows the rewards. Throws when something stays in the way.
    void PlayFreeDrive();
    /// Its first part: from home to the green light.
    void EnterFreeDrive();
    /// Its last part: from the results back home.
    void CollectResults();
    void Step(int frames = 1) override;

    /// Needs normal steering.
    Pilot pilot = Pilot::None;

private:
    void Drive();
    void Keep(Key key, bool isDown);

    RacingLine racingLine;
};
