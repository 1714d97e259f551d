#pragma once

#include "core/dev/Attributes.h"
#include "data/config/Tables.h"
#include "engine/base/Fields.h"

namespace Config::Models {

struct Bots {
    // A bot looks rayDistance + raySpeedFactor × its speed ahead, in metres.
    float rayDistance = -14;
    float raySpeedFactor = 0.75f;
    // Percent.
    int doVirajChance = 30;
    int chatLeaveChance = 30;
    int chatChance = 60;
    Vec2i powerRange{-300, 400};
    /// For each class, the line power = x × score + y that links a car's power to a league score.
    std::vector<Vec2> powers = std::vector<Vec2>(7, Vec2{1, 1});
    HALVIK_RECORD(Bots, rayDistance, raySpeedFactor, doVirajChance, chatLeaveChance, chatChance, powerRange, powers)
};

struct Traffics {
    float carsSpeed = 20;
    float startDistance = 256;
    float baseDistance = 10;
    float distanceVariance = 2;
    float roadWidthFactor = 0.5f;
    float positionVariance = 0.5f;
    int doubleCarChance = 70;
    Vec3 crashParams{-2, 10, 6};
    HALVIK_RECORD(Traffics, carsSpeed, startDistance, baseDistance, distanceVariance, roadWidthFactor, positionVariance,
                  doubleCarChance, crashParams)
};

struct Crashes {
    float factor = 5;
    float timerFactor = 1;
    float fovFactor = 0.75f;
    float fovSpeed = 7;
    HALVIK_RECORD(Crashes, factor, timerFactor, fovFactor, fovSpeed)
};

/// The coins that each feat of a race is worth.
struct EffortRewards {
    int crashRatio = 10;
    int outpaceRatio = 4;
    int outpacePerfectRatio = 8;
    int nitroBoostsRatio = 20;
    int distanceRatio = 2;
    int upgradeRatio = 10;
    int customizationRatio = 10;
    HALVIK_RECORD(EffortRewards, crashRatio, outpaceRatio, outpacePerfectRatio, nitroBoostsRatio, distanceRatio,
                  upgradeRatio, customizationRatio)
};

/// How a race plays, in metres and seconds.
struct Race {
    float GetGroupMaxSpeed(int groupIndex) const { return ClampedAt(groupMaxSpeed, groupIndex); }

    std::uint8_t maxTime = 55;
    float startSpeed = 50;
    float startRacerDistance = 1.6f;
    float nosTrafficMinDistance = 1;
    float nosTrafficMaxDistance = 2;
    float nosTrafficFactor = 0.03f;
    Curve nosTrafficCurve;
    float nosTimeFactor = 0.025f;
    int nosBonusWidth = 40;
    Vec2i hudFadeDistance{1, 25};
    std::vector<float> cameraOffsets{0, 0.1f, 0.3f, 0.5f};
    std::vector<float> groupMaxSpeed{100};
    Bots bots;
    Traffics traffics;
    Crashes crashes;
    EffortRewards effortRewards;
    HALVIK_RECORD(Race, maxTime, startSpeed, startRacerDistance, nosTrafficMinDistance, nosTrafficMaxDistance,
                  nosTrafficFactor, nosTrafficCurve, nosTimeFactor, nosBonusWidth, hudFadeDistance, cameraOffsets,
                  groupMaxSpeed, bots, traffics, crashes, effortRewards)
};

struct RentCar {
    /// League races between two offers.
    int racerInterval = 5;
    HALVIK_RECORD(RentCar, racerInterval)
};

struct MatchMaking {
    std::vector<int> joinTimeouts;
    HALVIK_RECORD(MatchMaking, joinTimeouts)
};

/// One phrase of the quick chat.
struct Chat {
    /// The bits of botPosition.
    enum class Position { _1th, _2th, _3th, _4th };

    /// The phrase's place in the list, which is how it is sent and how its text is found.
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }

    /// Whether a bot in this position, counted from 1, may say it.
    bool IsPositionMatch(int position) const
    {
        return (static_cast<unsigned>(botPosition) >> ((static_cast<unsigned>(position) - 1) % 32) & 1) != 0;
    }

    /// What the phrase says, for whoever edits the list.
    std::string preview;
    int botPosition = 0;

private:
    int index = 0;
    HALVIK_RECORD(Chat, preview, botPosition)
    HALVIK_ATTRIBUTES({"botPosition", Halvik::EnumFlagAttribute{}})
};

} // namespace Config::Models
