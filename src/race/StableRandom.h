#pragma once

/// Chance that every client of a room agrees on: the order of the road and the traffic. It reseeds the game's shared
/// generator, so nothing else may draw between Begin and End.
class StableRandom {
public:
    StableRandom() = delete;

    /// Sets the room's base seed.
    static void Initialize(int baseSeed) { bseed = baseSeed; }

    static void Begin(int seed);
    /// Both ends are included.
    static int Get(int min, int max);
    static void End() {}

private:
    static inline int bseed = 0;
};
