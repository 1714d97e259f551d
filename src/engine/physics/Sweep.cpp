#include "engine/physics/Sweep.h"

#include <array>

inline namespace Engine {
namespace {

/// Two boxes are apart exactly when their shadows are apart on one of these: a face normal of either, or the cross
/// product of an edge of each. Parallel edges give a zero vector.
std::array<Vec3, 15> SeparatingAxes(const OrientedBox& a, const OrientedBox& b)
{
    constexpr float Parallel = 1e-3f;
    std::array<Vec3, 15> axes;
    for (int first = 0; first < 3; ++first) {
        axes[first] = a.axes[first];
        axes[3 + first] = b.axes[first];
        for (int second = 0; second < 3; ++second)
            if (const Vec3 across = cross(a.axes[first], b.axes[second]); length(across) > Parallel)
                axes[6 + 3 * first + second] = Normalized(across);
    }
    return axes;
}

} // namespace

float OrientedBox::Radius(Vec3 direction) const
{
    return dot(glm::abs(direction * axes), extents);
}

Vec3 OrientedBox::ClosestPoint(Vec3 point) const
{
    return center + axes * glm::clamp((point - center) * axes, -extents, extents);
}

std::optional<SweepHit> Sweep(const OrientedBox& moving, Vec3 way, const OrientedBox& standing)
{
    // On each axis the shadows overlap while |gap + speed·t| ≤ reach, which is one interval of t. The boxes touch in
    // the intersection of all those intervals, and first on the axis whose interval opens last.
    SweepHit hit;
    float parting = 1;
    float leastDepth = std::numeric_limits<float>::max();
    for (const Vec3& axis : SeparatingAxes(moving, standing)) {
        if (axis == Vec3{})
            continue;
        const Vec3 outward = dot(moving.center - standing.center, axis) < 0 ? -axis : axis;
        const float gap = dot(moving.center - standing.center, outward);
        const float speed = dot(way, outward);
        const float reach = moving.Radius(axis) + standing.Radius(axis);

        if (gap > reach) {
            if (speed >= 0)
                return std::nullopt;
            if (const float meeting = (reach - gap) / speed; meeting > hit.time)
                hit = {meeting, outward};
        } else if (hit.time == 0 && reach - gap < leastDepth) {
            leastDepth = reach - gap;
            hit.normal = outward;
        }
        if (speed != 0)
            parting = std::min(parting, ((speed > 0 ? reach : -reach) - gap) / speed);
        if (hit.time > parting)
            return std::nullopt;
    }
    return hit;
}

} // namespace Engine
