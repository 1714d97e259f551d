#pragma once

#include "engine/base/Event.h"
#include "engine/base/Maths.h"
#include "engine/base/Object.h"

#include <cstdint>
#include <vector>

class PlayerData;
class PlayerPresenter;
class RaceLogic;
enum class RacerCustomeType : std::uint8_t;

inline namespace Engine {
struct Sprite;
}

namespace Halvik::Realtime {
class NetPlayer;
}

/// The one record of the current race. A mode screen calls Reset and fills `specs`; matchmaking adds the participants;
/// the race keeps their positions and counters here; the mode's rules write the result, which stays readable until the
/// next Reset. Main thread only.
class RaceInfo {
public:
    enum class Mode { Leagues, Friends, FreeDrive, Tutorial, Ladder, Daily, Story };
    enum class SteeringMode { Null, Normal, Easy, Tilt };

    struct Specifications {
        enum Sky : std::uint8_t { Day, DayRain, DaySnow, Night, NightRain, NightSnow, SkyCount };

        bool IsRain() const { return skyId == DayRain || skyId == NightRain; }
        bool IsSnow() const { return skyId == DaySnow || skyId == NightSnow; }

        SteeringMode steering = SteeringMode::Null;
        /// Taken from the sky when the map loads.
        bool nightMode = false;
        /// Seconds of matchmaking before the start.
        std::uint8_t waitDuration = 0;
        std::uint8_t mapId = 1;
        std::uint8_t skyId = DayRain;
        std::uint8_t playDuration = 60;
        /// The local player included.
        std::uint8_t maxPlayers = 4;
        /// The field's shared speed at the start and at the end, in metres a second.
        float minForwardSpeed = 50;
        float maxForwardSpeed = 0;
    };

    struct Leagues {
        bool isRentCar = false;
        int startLeague = 0;
        int racerGroup = 0;
        int racerPower = 0;
    };

    struct Friends {
        /// This client creates the private room.
        bool isOwner = false;
        int roomKey = 0;
    };

    /// The goals that the HUD lists: each flag that is set and each limit above 0.
    struct Mission {
        bool isTimebase = true;
        bool beTheFirst = false;
        int maxCrashs = 0;
        int maxViraj = 0;
        int maxOutpace = 0;
        int maxOutpacePerfect = 0;
        int rewardGems = 0;
        int rewardCoins = 0;
        int rewardRacerCardId = 0;
        int rewardRacerCardCount = 0;
    };

    struct Result {
        struct Reward {
            struct RacerCard {
                int id = 0;
                int count = 0;
            };

            struct RacerCustom {
                RacerCustomeType type{};
                int id = 0;
                int racerId = 0;
            };

            int TotalCoins() const { return handlingCoins + upgradeCoins + customizationCoins + nitroCoins + coins; }
            bool Exist() const { return TotalCoins() > 0 || gems > 0 || !cards.empty() || !customs.empty(); }

            /// Already credited to the profile.
            bool consumed = false;
            int gems = 0;
            int coins = 0;
            int handlingCoins = 0;
            int upgradeCoins = 0;
            int customizationCoins = 0;
            int nitroCoins = 0;
            std::vector<RacerCard> cards;
            std::vector<RacerCustom> customs;
        };

        /// The league score before this race, and what the race won or lost.
        int startScore = 0;
        int rewardScore = 0;
        Reward rewards;
    };

    struct Stats {
        bool IsWinner() const { return playerRank <= 0; }
        static bool GameFinished() { return globalPlayTime > static_cast<float>(specs.playDuration); }

        /// The road speed that the whole field shares in this frame.
        static inline float globalSpeed = 0;
        /// Seconds since the start; negative before it.
        static inline float globalPlayTime = 0;

        /// The place that counts for the result, 0 for the winner.
        int playerRank = 0;
        int totalCrashes = 0;
        int totalOutpaces = 0;
        int totalOutpacesPerfect = 0;
        int totalOutpacesPerfectSequential = 0;
        int totalNitro = 0;
        int totalNitroBoosts = 0;
        int totalNitroBoostsSequential = 0;
        /// The steering input, unsigned, summed over time.
        float totalViraj = 0;
        /// The gaps to the racers just ahead and just behind; 0 where there is none.
        float playerForwardDistance = 0;
        float playerBehindDistance = 0;
        bool WasLastOutpacesPerfect = false;
        bool WasLastNitroBoosts = false;
    };

    /// One participant. Whoever must show one beyond the next Reset keeps the Shared pointer.
    struct PlayerInfo {
        Stats stats;
        /// Null until the participant is known.
        Shared<PlayerData> data;
        /// Null for a bot. The local player has one in offline races too.
        Shared<Halvik::Realtime::NetPlayer> net;
        Shared<Sprite> racerSprite;
        Ref<PlayerPresenter> presenter;
        /// x is sideways, z forward.
        Vec3 speed{0};
        float engineTorque = 0;
        /// Metres along the road.
        float position = 0;
        bool isBot = false;
        bool isPlayer = false;
        /// Whether the car is solid.
        bool isCrashable = true;
        /// The tank, 0 to 1.
        float nitrous = 0;
        float nitrousOfDodging = 0;
        /// The current place, 0 for the leader.
        int rank = 0;
    };

    struct Events {
        /// A participant's nitro started (true) or stopped.
        Event<const PlayerInfo&, bool> OnNitrous;
    };

    RaceInfo() = delete;

    /// Begins a new record, whose only participant is the local player.
    static void Reset(Mode raceMode, Shared<RaceLogic> raceLogic);
    /// Sorts `players` by distance, the leader first, and numbers their ranks.
    static void UpdateRanks();

    static bool IsLeagues() { return mode == Mode::Leagues; }
    static bool IsFriends() { return mode == Mode::Friends; }
    static bool IsFreeDrive() { return mode == Mode::FreeDrive; }
    static bool IsTutorial() { return mode == Mode::Tutorial; }
    static bool IsDaily() { return mode == Mode::Daily; }
    static bool IsStory() { return mode == Mode::Story; }
    static bool IsOnline() { return IsLeagues() || IsFriends(); }
    static bool IsOffline() { return !IsOnline(); }

    static Mode mode;
    static Shared<RaceLogic> logic;
    static Specifications specs;
    static Leagues leagues;
    static Friends friends;
    static Mission mission;
    static Result result;
    /// In order of arrival, the local player first, until UpdateRanks sorts them.
    static std::vector<Shared<PlayerInfo>> players;
    /// The local player; never null.
    static Shared<PlayerInfo> Player;
    static Events events;
};
