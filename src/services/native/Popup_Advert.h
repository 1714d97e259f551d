#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"

/// The card that stands in for a rewarded advert. Watching it to its end earns the reward; closing it in any way, or
/// its destruction, does not.
class Popup_Advert final : public Halvik::GameState {
public:
    static constexpr float Duration = 3;

    /// The answer comes exactly once.
    void Setup(std::function<void(bool earned)> answer) { pendingAnswer = std::move(answer); }
    void Back() override { Finish(false); }

private:
    Task Start() override;
    void OnDestroy() override { Answer(false); }
    void Finish(bool earned);
    void Answer(bool earned);

    Ref<Button> closeButton;
    Ref<Image> progress;
    std::function<void(bool)> pendingAnswer;
    HALVIK_FIELDS(Popup_Advert, GameState, closeButton, progress)
};
