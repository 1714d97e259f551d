#pragma once

#include "data/profile/Result.h"
#include "data/racers/RacerCustomData.h"

/// A car's four upgrade levels.
class RacerLevelData {
public:
    int Nitro() const { return di[1]; }
    int Steering() const { return di[2]; }
    int Body() const { return di[3]; }
    int Speed() const { return di[4]; }
    void SetNitro(int level) { di[1] = level; }
    void SetSteering(int level) { di[2] = level; }
    void SetBody(int level) { di[3] = level; }
    void SetSpeed(int level) { di[4] = level; }

private:
    /// Stored profiles leave the first entry unused.
    std::array<int, 5> di{};
    HALVIK_RECORD(RacerLevelData, di)
};

/// One car as a player or a bot has it. The short field names are the keys of stored profiles.
class RacerProfile {
public:
    /// The code under which a profile records a part as owned, such as "2_100_15".
    static std::string GetCustomeSKU(RacerCustomeType type, int racerId, int customeId)
    {
        return std::to_string(static_cast<int>(type)) + "_" + std::to_string(racerId) + "_" + std::to_string(customeId);
    }

    int Id() const { return i[0]; }
    void SetId(int value) { i[0] = value; }

    int Cards() const { return i[1]; }
    const Result& Cards(int resultIndex) const { return Result::SetInteger(resultIndex, Cards()); }
    void SetCards(int value) { i[1] = value; }

    /// 1 once the player has unlocked the car, which takes a tap after its cards are complete.
    int GetUnlock() const { return i[2]; }
    const Result& GetUnlock(int resultIndex) const { return Result::SetInteger(resultIndex, GetUnlock()); }
    void SetUnlock(int value) { i[2] = value; }
    bool HasUnlockFlag() const { return GetUnlock() == 1; }

    RacerLevelData& Level() { return l; }
    const RacerLevelData& Level() const { return l; }
    RacerCustomData& Custom() { return c; }
    const RacerCustomData& Custom() const { return c; }
    void SetCustom(RacerCustomData value) { c = std::move(value); }

private:
    std::array<int, 3> i{};
    RacerLevelData l;
    RacerCustomData c;
    HALVIK_RECORD(RacerProfile, i, l, c)
};
