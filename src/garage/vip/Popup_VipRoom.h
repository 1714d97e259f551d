#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"

/// The door to the private races: join a friend's room by their user name, or go on to make one.
class Popup_VipRoom final : public Halvik::GameState {
public:
    /// The name that was last joined, trimmed and in lower case.
    static std::string LastInput();
    static void SetLastInput(std::string_view value);
    static void JoinToRoom(int roomKey);

private:
    Task Start() override;
    std::string TypedName() const;
    bool HasName() const;
    void Enter();

    Ref<InputField> enterInput;
    Ref<Button> enterButton;
    Ref<Button> createButton;
    HALVIK_FIELDS(Popup_VipRoom, GameState, enterInput, enterButton, createButton)
};
