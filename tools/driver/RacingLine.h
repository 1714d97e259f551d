#pragma once

#include <optional>

/// The way through the traffic of a driver who looks ahead: it tries lines across the road, follows each the way the
/// keys would carry the car there, and keeps the one that passes the coming cars nearest the wanted gap without
/// touching any. Works on the player's racer, in a race.
class RacingLine {
public:
    /// The way to steer now: -1 left, 1 right, 0 straight on. `wantedGap` is the free space, in metres, that it likes
    /// to leave beside the cars it passes.
    float Steer(float wantedGap);

private:
    std::optional<float> target;
    /// The race clock at the last choice, to notice a new race.
    float chosenAt = 0;
};
