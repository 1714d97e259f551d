#pragma once

#include "bake/car/Surface.h"

namespace Bake {

/// Every wheel is built at this size and scaled by its car's anchors. The skid mark hangs 0.25 below the hub, which
/// this radius leaves just above the road.
constexpr float WheelRadius = 0.265f;
constexpr float WheelWidth = 0.2f;

/// Radii and widths are shares of the rim's radius.
struct WheelDesign {
    float rim = 0.76f; ///< the rim's share of the whole radius
    int spokes = 5;
    Vec2 spokeWidth{0.24f, 0.16f}; ///< at the hub and at the rim
    float fork = 0;                ///< degrees by which each spoke parts into two
    float forkFrom = 0;            ///< the radius at which it parts
    float twist = 0;               ///< degrees
    float dish = 0.01f;            ///< metres by which the spokes meet the rim behind its lip
    float concave = 0.02f;         ///< metres by which the hub lies deeper still
    float hub = 0.24f;
    float lip = 0.07f;
    Coat lipAs = Coat::Rim;
    Coat capAs = Coat::Black;
    Coat ring = Coat::Rubber; ///< a band on the tyre's wall
    int lugs = 0;             ///< blocks round the tread
    HALVIK_RECORD(WheelDesign, rim, spokes, spokeWidth, fork, forkFrom, twist, dish, concave, hub, lip, lipAs, capAs,
                  ring, lugs)
};

/// A right-hand wheel round the x axis.
MeshBuilder BuildWheel(const WheelDesign& design);
/// The same for traffic, in a tenth of the triangles.
MeshBuilder BuildPlainWheel();

} // namespace Bake
