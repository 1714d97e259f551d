#pragma once

#include "core/screens/GameState.h"
#include "race/start/IExitToMainMenu.h"

inline namespace Engine {
class Button;
}
class PlayerPresenter;

/// The race screen. Once a frame it moves the racers, the traffic and the camera, in that order, and passes the
/// player's input on. A race is timed: whoever is furthest along the road when the shared clock runs out has won.
///
/// The field is already moving during the countdown, and drives on behind the result.
class State_Playing final : public Halvik::GameState, public IExitToMainMenu {
public:
    /// The camera's distance, from 0 to 2. It is kept across launches.
    static int SavedCameraMode();
    static void SetSavedCameraMode(int value);

    /// Reads the screen and its countdown ahead of time, since the race clock does not wait for them.
    static void Preload();

    /// From the end of the countdown to the finish.
    bool AllowsUserHandle() const { return allowUserHandle; }
    bool IsRaceFinished() const { return raceFinished; }

    void OnCameraButton();
    void ExitToMainMenu(bool displayReward, Action onLoadGarage) override;
    void Back() override {}

private:
    void OnCreate() override;
    Task Start() override;
    void Update() override;
    void LateUpdate() override;

    static void UpdateRanks();
    void AimCamera(const PlayerPresenter& player, float deltaTime) const;
    void FinishRace();

    Ref<SceneObject> rainScreen;
    Ref<SceneObject> snowScreen;
    Ref<Button> cameraButton;
    HALVIK_FIELDS(State_Playing, GameState, rainScreen, snowScreen, cameraButton)

    float forwardSpeedDelta = 0;
    bool allowUserHandle = false;
    /// The player left the application during the race, which gives it up.
    bool isGamePaused = false;
    int cameraMode = 0;
    bool raceFinished = false;
};
