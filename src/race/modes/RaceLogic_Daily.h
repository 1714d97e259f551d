#pragma once

#include "race/modes/RaceLogic_SequentialRaces.h"

/// One duel a server day, against a story character in the player's own best car, tuned a little further. The day's
/// level is saved when it is first made, so it stays the same until midnight.
class RaceLogic_Daily final : public RaceLogic_SequentialRaces {
public:
    RaceLogic_Daily();

    Shared<PlayerData> OnCreateBotData(int index, int playerScore, int playerRacerId, int playerPower) override;
    void OnFinished(bool cancelled) override;

    /// Saves nothing, so it also serves to show tomorrow's level.
    static LevelInfo CreateLevelInfo(int profileLevel, int day);
    static RacerProfile CreateBotData(Random& generator);

    static int CurrentDay();
    /// Today's race is won.
    static bool WaitForNext();
    /// Runs the daily timer to the server's midnight while there is something to wait for, and removes it otherwise.
    static void CheckTimer();

private:
    struct Data {
        int lastDay = 0;
        LevelInfo info;
        HALVIK_RECORD(Data, lastDay, info)
    };
};
