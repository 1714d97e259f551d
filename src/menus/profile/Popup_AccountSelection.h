#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"

class ProfileData;

/// A choice between the progress on this device and that on the server. Either must be confirmed.
class Popup_AccountSelection final : public Halvik::GameState {
public:
    using Callback = std::function<void(bool takesServerProfile)>;

    Popup_AccountSelection& Setup(const ProfileData& newprofile, Callback callback);

    /// Stands for keeping this device's progress.
    void Back() override { Confirm(false); }

private:
    Task Start() override;
    void Confirm(bool takesServerProfile);

    Ref<Button> closeButton;
    Ref<Button> keepCurrentButton;
    Ref<Button> fromServerButton;
    Callback callbackFunc;
    HALVIK_FIELDS(Popup_AccountSelection, GameState, closeButton, keepCurrentButton, fromServerButton)
};
