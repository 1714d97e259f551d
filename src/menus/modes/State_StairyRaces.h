#pragma once

#include "core/screens/GameState.h"
#include "garage/fuel/FuelSystem.h"
#include "menus/modes/UiStairyRaceItem.h"

/// The ladder: the rungs ahead of the player, and how hard the next one is for their racer.
class State_StairyRaces final : public Halvik::GameState {
public:
    /// The field grows as the player climbs.
    static std::uint8_t GetMaxPlayers();

private:
    Task Start() override;
    void DisplayRungs();
    static void StartGame();

    Ref<UiStairyRaceItem> itemTemplate;
    /// One child for each difficulty band.
    Ref<SceneObject> difficultyIndicator;
    Ref<FuelSystem> startButton;
    HALVIK_FIELDS(State_StairyRaces, GameState, itemTemplate, difficultyIndicator, startButton)
};
