#pragma once

#include "core/screens/GameState.h"
#include "garage/fuel/FuelSystem.h"
#include "menus/modes/UiDailyRaceItem.h"

/// Today's duel and a glimpse of tomorrow's. Once today's is won, it counts down to the server's midnight.
class State_DailyRaces final : public Halvik::GameState {
private:
    Task Start() override;
    void DisplayCountdown();
    /// The day is the server's, so the device's clock cannot bring tomorrow's race forward.
    void CheckClockAndStart();
    static void StartGame();

    Ref<UiDailyRaceItem> item;
    Ref<UiDailyRaceItem> itemNext;
    Ref<Halvik::Localization::LocalText> timerLabel;
    Ref<FuelSystem> startButton;
    HALVIK_FIELDS(State_DailyRaces, GameState, item, itemNext, timerLabel, startButton)
};
