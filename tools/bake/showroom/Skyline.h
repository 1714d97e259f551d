#pragma once

#include "engine/base/Fields.h"

namespace Bake {

/// A city across the water at dusk. Heights are shares of the picture's; colours are SVG's.
struct Skyline {
    /// One rank of towers. The ranks are listed from the farthest.
    struct Rank {
        std::string color;
        Vec2 height;
        /// Pixels.
        Vec2 width;
        /// The share of its windows that are lit.
        float lit = 0;
        HALVIK_RECORD(Rank, color, height, width, lit)
    };

    int seed = 0;
    /// From the top down to the horizon.
    std::vector<std::string> sky;
    std::string cloud;
    std::string haze;
    std::vector<std::string> windows;
    std::vector<Rank> ranks;
    HALVIK_RECORD(Skyline, seed, sky, cloud, haze, windows, ranks)
};

inline constexpr Vec2 SkylineSize{3072, 384};

/// An SVG picture whose two ends join.
std::string DrawSkyline(const Skyline& skyline);

} // namespace Bake
