#pragma once

#include "core/storage/CryptoInt.h"
#include "data/config/models/Packages.h"
#include "data/racers/RacerProfile.h"

/// The player's progress as it is saved and sent to the server. The game goes through Profile. The short field names
/// are the keys of stored profiles.
class ProfileData {
public:
    /// The order in which the counters are stored.
    enum class Counter {
        NewsRead,
        ChallengesLevel,
        CurrentId,
        StairyRaceLevel,
        DailyRaceLevel,
        UsedFreeItem,
        TotalRaces,
        CardLootboxChance,
        StoryLevel,
        DailyRaceDay,
        Skill
    };
    enum class Cell { Gems, Coins, Fuel, FuelCapacity };

    using RacerList = std::vector<Shared<RacerProfile>>;
    using HireTimes = std::array<std::int64_t, Config::Models::DriverPackage::Slots>;

    /// The private part. Reading brings an older record up to date and writing stamps it with the game's version.
    ///
    /// A record of a newer game is emptied by both, and reading one also wipes the device's preferences and files.
    struct NetData {
        static constexpr std::size_t CounterCount = 11;

        NetData();

        bool IsNewerThanGame() const;

        /// The version of the configuration that last wrote it; 0 for never.
        int v = 0;
        /// When it was made, in Unix seconds.
        std::int64_t t;
        std::vector<int> i = std::vector<int>(CounterCount);
        HireTimes dr{};
        std::array<Halvik::CryptoInt, 4> ci;
        RacerList rp;
        /// The codes of the owned parts and of the news rewards that were taken.
        std::vector<std::string> p;

    private:
        void AfterRead();
        void BeforeWrite();
        void Empty();
        void CompleteCounters();
        void MendRacers();

        HALVIK_RECORD(NetData, v, t, i, dr, ci, rp, p)
    };

    /// What other players see.
    struct PublicNetData {
        PublicNetData();

        int SelectedRacer() const { return i[0]; }
        int ChallengesLevel() const { return i[1]; }
        void SetSelectedRacer(int id) { i[0] = id; }
        void SetChallengesLevel(int level) { i[1] = level; }

        int v;
        std::array<int, 2> i{};
        /// The unlocked cars. Those of another player may be unknown to this game.
        RacerList rp;
        HALVIK_RECORD(PublicNetData, v, i, rp)
    };

    int& operator[](Counter counter) { return netdata.i[static_cast<std::size_t>(counter)]; }
    Halvik::CryptoInt& operator[](Cell cell) { return netdata.ci[static_cast<std::size_t>(cell)]; }

    int Version() const { return netdata.v; }
    void SetVersion(int value) { netdata.v = value; }
    std::int64_t StartTime() const { return netdata.t; }
    /// The seconds since then.
    std::int64_t LifeTime() const;
    HireTimes& Drivers() { return netdata.dr; }
    const std::vector<std::string>& PurchasedItems() const { return netdata.p; }
    const RacerList& Racers() const { return netdata.rp; }
    /// Null for a car that is not owned.
    Shared<RacerProfile> FindRacer(int id) const;

    /// Adds a car that is not owned yet, and the parts that it wears.
    ProfileData& AddRacer(const Shared<RacerProfile>& racer);
    ProfileData& AddPurchasedItem(std::string code);
    /// Part 0 means none, and is not recorded.
    ProfileData& AddPurchasedItem(RacerCustomeType type, int racerId, int customeId);

    NetData netdata;
    HALVIK_RECORD(ProfileData, netdata)
};
