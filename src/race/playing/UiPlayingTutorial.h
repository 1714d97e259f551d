#pragma once

#include "engine/scene/Component.h"

/// Teaches steering and nitro during the tutorial race, one hint at a time; its children are the hints. While a hint
/// waits for the player the game all but stops, though the race clock runs on. In any other race, and at the finish,
/// the overlay removes itself.
class UiPlayingTutorial final : public Component {
    enum class Hint { None = -1, Steering, NitroIsFull, NearMiss, HalfFull, Boost };

    Task Start() override;
    void OnDisable() override;

    Task TeachNearMisses();
    Task ParallelNitroIsFull();
    /// Shows the hint in slow motion until the condition holds, or for that many real seconds.
    Task HoldTime(Hint hint, std::function<bool()> waitUntil, float timeout);
    void Show(Hint hint);
};
