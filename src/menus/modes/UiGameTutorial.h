#pragma once

#include "menus/modes/UiDuelCard.h"
#include "race/modes/RaceLogic_Tutorial.h"

/// The poster of the tutorial race.
class UiGameTutorial final : public UiDuelCard {
public:
    UiGameTutorial& Setup(const RaceLogic_Tutorial::LevelInfo& info);

    HALVIK_FIELDS(UiGameTutorial, UiDuelCard)
};
