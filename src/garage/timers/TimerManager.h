#pragma once

#include "engine/scene/Component.h"

/// Every wait of the economy, as named timers on the server's clock, so that changing the device's clock does not speed
/// them up. They are kept across launches, and an expired one stays until its owner restarts or removes it.
///
/// The operations are static and work at any time. One lasting object of the first scene carries the component, which
/// keeps the clock right. Main thread only.
class TimerManager final : public Component {
public:
    /// The numbers are stored.
    enum class Type {
        Null = 0,
        FreeBoxItem0 = 10,
        FreeBoxItem1 = 11,
        FullFuelTimer = 20,
        BlackMarketShopTimer = 30,
        RacerSpecialOfferTimer = 40,
        DailyRaces = 50,
        /// The only one that repeats.
        LeagueTotal = 60,
        /// A driver's index is added to it.
        Drivers = 70,
        AdRewarded = 80
    };

    struct Timer {
        Type type = Type::Null;
        std::int64_t startTime = 0;
        /// With 0 the timer counts up: what remains is minus the time since its start.
        int duration = 0;
        HALVIK_RECORD(Timer, type, startTime, duration)
    };

    struct Data {
        /// The server's clock minus the device's.
        std::int64_t deltaTime = 0;
        std::vector<Timer> timers;
        HALVIK_RECORD(Data, deltaTime, timers)
    };

    /// A number of seconds, taken apart.
    struct TimeDetails {
        explicit TimeDetails(std::int64_t time);

        std::int64_t time;
        int days;
        int hours;
        int minutes;
        int seconds;
    };

    static constexpr int SecondsPerMinute = 60;
    static constexpr int SecondsPerHour = 3600;
    static constexpr int SecondsPerDay = 86400;

    // Seconds since 1970.
    static std::int64_t LocalTimeSeconds();
    static std::int64_t ServerSeconds();
    /// The number of the server's day, in UTC, by which daily content goes.
    static int CurrentDay() { return static_cast<int>(ServerSeconds() / SecondsPerDay); }
    static TimeDetails GetNow() { return TimeDetails{ServerSeconds()}; }
    /// Until the last second of the server's day begins.
    static int SecondsToEndOfDay() { return SecondsPerDay - 1 - static_cast<int>(ServerSeconds() % SecondsPerDay); }

    /// Starts or restarts the timer, by default now, and saves.
    static void Set(Type type, int duration, std::int64_t startTime = 0);
    /// Falls below 0 after the end. A missing timer reads −1, unless a duration is given: then it is started.
    static int GetRemainSeconds(Type type, int duration = 0);
    static bool Exist(Type type);
    /// Reaches the storage with the next save.
    static void Remove(Type type);

    /// Asks the server for its time. Without an answer the previous correction stays. See also ConfirmServerTime.
    static void UpdateTimeFromServer(std::function<void(bool success)> callback = {});

    static void Load();
    static void Save();

private:
    void OnCreate() override;
    Task Start() override;
    void Update() override;
    void OnPause(bool pause) const;

    bool canUpdateTimeFromPause = false;
    /// When the game started, by the device's clock. It changes only when that clock is changed.
    double launchTime = 0;
};
