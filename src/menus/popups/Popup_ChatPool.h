#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"

/// Lists every chat phrase, for the player to pick one.
class Popup_ChatPool final : public Halvik::GameState {
public:
    /// Runs when the popup has begun to close, and not when it closes without a choice.
    using Callback = std::function<void(int phraseIndex)>;

    Popup_ChatPool& Setup(Callback onClick);

private:
    Task Start() override;
    void Choose(int index);

    /// Holds a label without a key.
    Ref<Button> itemTemplate;
    Callback onClickFunc;
    HALVIK_FIELDS(Popup_ChatPool, GameState, itemTemplate)
};
