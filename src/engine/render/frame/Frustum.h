#pragma once

#include "engine/base/Maths.h"

#include <array>

inline namespace Engine {

/// The part of the world that a matrix maps into clip space.
class Frustum {
public:
    /// A point is inside while −w ≤ x, y, z ≤ w, so each plane is the matrix's last row plus or minus another.
    explicit Frustum(const Mat4& worldToClip)
    {
        const Mat4 rows = glm::transpose(worldToClip);
        planes = {rows[3] + rows[2], rows[3] + rows[0], rows[3] - rows[0],
                  rows[3] - rows[2], rows[3] + rows[1], rows[3] - rows[1]};
    }

    /// May also say yes to a box just outside a corner.
    bool Touches(const Bounds& box) const
    {
        for (const Vec4& plane : planes)
            if (dot(Vec3{plane}, box.center) + dot(glm::abs(Vec3{plane}), box.extents) + plane.w < 0)
                return false;
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};

} // namespace Engine
