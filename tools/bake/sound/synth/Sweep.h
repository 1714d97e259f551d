#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace Bake::Sound {

/// A positive value that moves in time. It goes from point to point by equal ratios, as pitch and level are heard, and
/// holds before the first point and after the last.
struct Sweep {
    struct Point {
        float time;
        float value;
    };

    std::vector<Point> points; ///< At least one, by rising time.

    explicit Sweep(float constant) : points{{0, constant}} {}

    float At(float time) const
    {
        if (time <= points.front().time)
            return points.front().value;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Point from = points[i - 1];
            const Point to = points[i];
            if (time < to.time)
                return from.value * std::pow(to.value / from.value, (time - from.time) / (to.time - from.time));
        }
        return points.back().value;
    }
};

} // namespace Bake::Sound
