#pragma once

#include "core/screens/GameState.h"

/// Three, two, one, go. It closes itself, and only then does the player have the wheel.
class Popup_PlayingCountDown final : public Halvik::GameState {
public:
    Popup_PlayingCountDown& Setup(Action onClose);
    void Back() override {}

private:
    void OnCreate() override;
    Task Start() override;

    /// Its child n is the picture for n seconds to go.
    Ref<SceneObject> counterPictures;
    Action onCloseFunc;
    HALVIK_FIELDS(Popup_PlayingCountDown, GameState, counterPictures)
};
