#pragma once

#include "engine/base/Color.h"

#include <vector>

inline namespace Engine {

/// A function given by keys in time order: Hermite segments between them, level beyond the ends, 0 without keys.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// Straight lines through the points (time, value).
    static Curve Linear(const std::vector<Vec2>& points);

    float Evaluate(float time) const;
    /// Points the slopes of one key straight at its neighbours.
    void Straighten(std::size_t index);

    std::vector<Key> keys;
};

/// Colours over time: blended between the keys, level beyond the ends, white without keys.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    Color Evaluate(float time) const;

    std::vector<Key> keys;
};

} // namespace Engine
