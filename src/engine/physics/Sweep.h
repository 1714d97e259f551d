#pragma once

#include "engine/base/Maths.h"

#include <optional>

inline namespace Engine {

struct OrientedBox {
    /// Half the length of its shadow on a unit direction.
    float Radius(Vec3 direction) const;
    Vec3 ClosestPoint(Vec3 point) const;

    Vec3 center;
    Vec3 extents;
    /// Its own x, y and z in the world, as unit columns.
    glm::mat3 axes;
};

struct SweepHit {
    /// The fraction of the way at which the boxes first touch; 0 when they already do.
    float time = 0;
    /// Out of the standing box, towards the moving one.
    Vec3 normal;
};

/// Whether a box that moves in a straight line touches a standing one anywhere on its way. Exact at any speed.
std::optional<SweepHit> Sweep(const OrientedBox& moving, Vec3 way, const OrientedBox& standing);

} // namespace Engine
