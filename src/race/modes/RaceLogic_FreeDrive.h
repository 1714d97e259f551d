#pragma once

#include "race/modes/RaceLogic.h"

/// A race against bots on the player's own terms. It pays by finishing position and tunes the bots to the player.
class RaceLogic_FreeDrive final : public RaceLogic {
public:
    void OnFinished(bool cancelled) override;
};
