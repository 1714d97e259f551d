#pragma once

#include "race/modes/RaceLogic_SequentialRaces.h"

/// An endless ladder of levels whose opponents grow stronger by the rung, however the player is doing.
class RaceLogic_Ladder final : public RaceLogic_SequentialRaces {
public:
    explicit RaceLogic_Ladder(int profileLevel);

    Shared<PlayerData> OnCreateBotData(int index, int playerScore, int playerRacerId, int playerPower) override;
    void OnFinished(bool cancelled) override;

    int ComputeOpponentPower(int level, int difficulty) const;

private:
    int botCount = 0;
};
