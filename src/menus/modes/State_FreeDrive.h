#pragma once

#include "core/screens/GameState.h"
#include "garage/fuel/FuelSystem.h"
#include "ui/widgets/UiChangeNumber.h"
#include "ui/widgets/UiMapImage.h"

/// Sets up a race against bots. Until the player has won a daily race the game makes the choices.
class State_FreeDrive final : public Halvik::GameState {
private:
    void OnCreate() override;
    Task Start() override;
    void ForceChoices();
    void PayAndStart();
    void StartGame();
    bool CostsGems() const;

    Ref<UiChangeNumber> playDuration;
    /// The player counts as one of them.
    Ref<UiChangeNumber> maxBots;
    Ref<UiChangeNumber> mapId;
    /// The sky.
    Ref<UiChangeNumber> mapTime;
    Ref<UiMapImage> mapImage;
    Ref<SceneObject> lockedObject;
    Ref<FuelSystem> startButton;
    Ref<SceneObject> gemPrice;
    bool isUnlocked = false;
    HALVIK_FIELDS(State_FreeDrive, GameState, playDuration, maxBots, mapId, mapTime, mapImage, lockedObject,
                  startButton, gemPrice)
};
