#pragma once

#include "engine/base/Maths.h"

inline namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The anchor's place in a rectangle, from (0, 0) at the lower left to (1, 1).
inline Vec2 AnchorFraction(TextAnchor anchor)
{
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return Vec2{column, 2 - row} * 0.5f;
}

} // namespace Engine
