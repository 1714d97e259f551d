#pragma once

#include "race/modes/RaceLogic.h"

/// A league race: people matched by their racers' power, bots in the free places, and league points by finishing
/// position. Leaving it counts as coming last.
class RaceLogic_League final : public RaceLogic {
public:
    Shared<PlayerData> OnCreateBotData(int index, int playerScore, int playerRacerId, int playerPower) override;
    void OnStarted() override;
    void OnFinished(bool cancelled) override;
    void OnDisplayResult(Action onExit) override;

private:
    /// The league whose rewards and points apply.
    int startLeague = 0;
    /// Includes the bots that had to make way for people.
    int botCount = 0;
};
