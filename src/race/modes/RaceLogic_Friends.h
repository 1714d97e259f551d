#pragma once

#include "race/modes/RaceLogic.h"

/// A race in a private room: no bots, no league points, and the free drive's prizes.
class RaceLogic_Friends final : public RaceLogic {
public:
    void OnFinished(bool cancelled) override;
    void OnDisplayResult(Action onExit) override;
};
