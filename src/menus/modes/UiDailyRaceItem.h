#pragma once

#include "menus/modes/UiDuelCard.h"
#include "race/modes/RaceLogic_SequentialRaces.h"

/// The poster of a daily race.
class UiDailyRaceItem final : public UiDuelCard {
public:
    UiDailyRaceItem& Setup(const RaceLogic_SequentialRaces::LevelInfo& info);
    /// Tomorrow's gives away neither the car nor the prizes, and needs no widgets for them.
    UiDailyRaceItem& SetupNext(const RaceLogic_SequentialRaces::LevelInfo& info);

private:
    Ref<LocalText> difficultyLabel;
    HALVIK_FIELDS(UiDailyRaceItem, UiDuelCard, difficultyLabel)
};
