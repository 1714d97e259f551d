#pragma once

#include "engine/base/Maths.h"
#include "engine/render/Camera.h"

#include <algorithm>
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
        for (std::size_t index = 0; index < planes.size(); ++index)
            reaches[index] = glm::abs(Vec3{planes[index]});
    }

    /// May also say yes to a box just outside a corner.
    bool Touches(const Bounds& box) const
    {
        for (std::size_t index = 0; index < planes.size(); ++index) {
            const Vec4& plane = planes[index];
            if (dot(Vec3{plane}, box.center) + dot(reaches[index], box.extents) + plane.w < 0)
                return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
    /// Each plane's normal without its signs, by which a box's extents reach towards the plane: worked out once for the
    /// hundreds of boxes that a view tests.
    std::array<Vec3, 6> reaches;
};

/// A box around every place that the bend could move a point of the box to, drawn from the eye.
inline Bounds Bent(const Bounds& box, const Bend& bend, const Bend::Share& share, Vec3 eye)
{
    // More than the device's rounding of the same curve could add.
    constexpr float Slack = 0.05f;
    Vec3 low = box.Min();
    Vec3 high = box.Max();
    if (share.sinks) {
        const auto sunk = [&](float z) {
            const float way = std::clamp((z - eye.z - bend.sinkStart) / (bend.sinkEnd - bend.sinkStart), 0.0f, 1.0f);
            return way * way;
        };
        if (const float most = sunk(high.z); most > 0) {
            const float least = sunk(low.z);
            const std::array heights{glm::mix(low.y, bend.sinkTo, least), glm::mix(low.y, bend.sinkTo, most),
                                     glm::mix(high.y, bend.sinkTo, least), glm::mix(high.y, bend.sinkTo, most)};
            low.y = std::ranges::min(heights);
            high.y = std::ranges::max(heights);
        }
    }
    for (const int axis : {0, 1}) {
        // The sway at the middle, and as far from it as its steepest slope reaches over the box's depth.
        const float amplitude = std::abs(bend.sway[axis]);
        const float middle = bend.sway[axis] * std::sin(bend.frequency[axis] * box.center.z);
        const float reach = amplitude * std::abs(bend.frequency[axis]) * box.extents.z;
        const float least = std::max(middle - reach, -amplitude) * share.sway[axis];
        const float most = std::min(middle + reach, amplitude) * share.sway[axis];
        low[axis] += std::min(least, most) - Slack;
        high[axis] += std::max(least, most) + Slack;
    }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

} // namespace Engine
