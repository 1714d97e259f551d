/*
 * Implements the vector, rotation, matrix and rectangle arithmetic on top of glm, with results
 * defined for degenerate input such as zero vectors, equal bounds and NaN. Directions go through
 * Normalized, whose exact zero vector is the signal that the callers here test for. Public angles
 * are in degrees and are converted where glm or the standard library wants radians.
 */
#include "engine/base/Maths.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

inline namespace Engine {
namespace {

template <class Vector>
Vector Step(Vector from, Vector to, float maxStep)
{
    // The test for zero distance avoids a division by zero when maxStep is negative. From 0 to 10
    // with a step of 4 the offset is 10 * (4 / 10) = 4.
    const float way = distance(from, to);
    return way <= maxStep || way == 0 ? to : from + (to - from) * (maxStep / way);
}

Vec3 Perpendicular(Vec3 direction)
{
    // The cross product of nearly parallel vectors is too short to normalise, so a direction close
    // to z is crossed with y instead.
    return Normalized(cross(std::abs(direction.z) < 0.9f ? Axis::Forward : Axis::Up, direction));
}

} // namespace

float InverseLerp(float from, float to, float value)
{
    // Also works downwards: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float value)
{
    const float t = InverseLerp(from, to, value);
    // The cubic is flat at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.15625.
    return t * t * (3 - 2 * t);
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float Repeat(float value, float length)
{
    // Flooring handles values below zero: -1 with length 3 gives -1 + 3 = 2. The clamp catches
    // results that rounding pushes just outside the range.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger value. The Epsilon term keeps it above zero, so that 0
    // equals 0 under the strict comparison.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * Epsilon);
}

int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // NaN must be caught first: it passes through Clamp, and casting it or an out-of-range value
    // to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value)
{
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep)
{
    return Step(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return Step(from, to, maxStep);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t)
{
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    Vec3 axis = Normalized(cross(start, end));
    // No axis means that the directions are parallel or opposite, or that one has no length.
    // Opposite ones can turn about any perpendicular; the rest are blended.
    if (axis == Vec3{}) {
        if (dot(start, end) >= 0)
            return Lerp(from, to, t);
        axis = Perpendicular(start);
    }
    // Halfway from (2, 0, 0) to (0, 0, 4) this turns by 45 degrees and gives length 3.
    return AngleAxis(Angle(start, end) * Clamp01(t), axis) * start * Lerp(length(from), length(to), t);
}

float Angle(Vec3 from, Vec3 to)
{
    // Both arguments scale with the two lengths, so nothing needs normalising. Adding 0.0f turns a
    // negative zero into a positive one; otherwise atan2 could answer 180 degrees for a zero
    // vector.
    return std::atan2(length(cross(from, to)), dot(from, to) + 0.0f) * RadiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    // From forward to right about up is +90.
    return dot(cross(from, to), axis) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(Vec3 degrees)
{
    const Vec3 radians = degrees * DegreesToRadians;
    // ToEuler takes apart exactly this product, so the two must change together.
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Quat Euler(float x, float y, float z)
{
    return Euler({x, y, z});
}

Vec3 ToEuler(Quat rotation)
{
    // The columns of Ry·Rx·Rz: forward = (sin y cos x, −sin x, cos y cos x), right.y = cos x sin z and
    // up.y = cos x cos z. Looking straight up or down, y and z turn about one axis, and y takes it all.
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // As a length this is not negative, which keeps x within -90..90 before wrapping.
    const float cosX = std::hypot(basis[2].x, basis[2].z);
    Vec3 radians{std::atan2(-basis[2].y, cosX), std::atan2(-basis[0].z, basis[0].x), 0};
    if (cosX > 1e-4f) {
        radians.y = std::atan2(basis[2].x, basis[2].z);
        radians.z = std::atan2(basis[0].y, basis[1].y);
    }
    // -90 becomes 270, while a tiny negative rounding error becomes 0 instead of almost 360.
    const auto wrap = [](float angle) { return angle < -1e-6f ? angle + 2 * Pi : std::max(0.0f, angle); };
    return Vec3{wrap(radians.x), wrap(radians.y), wrap(radians.z)} * RadiansToDegrees;
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 direction = Normalized(axis);
    return direction == Vec3{} ? Quat{} : glm::angleAxis(degrees * DegreesToRadians, direction);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3{})
        return {};
    // Fails when up is zero or parallel to forward; any sideways axis then serves.
    Vec3 x = Normalized(cross(up, z));
    if (x == Vec3{})
        x = Perpendicular(z);
    return glm::quat_cast(glm::mat3{x, cross(z, x), z});
}

Quat Lerp(Quat from, Quat to, float t)
{
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so flipping one with a negative dot
    // product gives the shorter way.
    return glm::normalize(from * (1 - t) + (dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4{basis[0] * scale.x, 0}, Vec4{basis[1] * scale.y, 0}, Vec4{basis[2] * scale.z, 0}, Vec4{position, 1}};
}

Vec3 TransformPoint(const Mat4& matrix, Vec3 point)
{
    // The 1 lets the matrix's translation apply, and the 0 in TransformVector leaves it out. The
    // resulting w is dropped without a division.
    return matrix * Vec4{point, 1};
}

Vec3 TransformVector(const Mat4& matrix, Vec3 vector)
{
    return matrix * Vec4{vector, 0};
}

Mat4 Perspective(float verticalFieldOfView, float aspect, float near, float far)
{
    return glm::perspectiveLH_NO(verticalFieldOfView * DegreesToRadians, aspect, near, far);
}

Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far)
{
    return glm::orthoLH_NO(left, right, bottom, top, near, far);
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // Absolute values make each axis add to the reach whichever way it points. A unit-extent box
    // turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
    const auto reach = [&](int axis) { return glm::abs(Vec3{matrix[axis]}) * extents[axis]; };
    return {TransformPoint(matrix, center), reach(0) + reach(1) + reach(2)};
}

std::size_t PartsAround(const Rect& area, const Rect& hole, std::array<Rect, 4>& parts)
{
    if (!area.Overlaps(hole)) {
        parts[0] = area;
        return 1;
    }
    // Cutting the hole to the area first keeps every part inside it. For an area of 0..10 both
    // ways and a hole from (2, 3) to (5, 6), the parts measure 10x3, 10x4, 2x3 and 5x3. Empty ones
    // are dropped, so a fully covered area gives 0.
    const Rect cut{glm::max(area.min, hole.min), glm::min(area.max, hole.max)};
    std::size_t count = 0;
    for (const Rect& part :
         {Rect{area.min, {area.max.x, cut.min.y}}, Rect{{area.min.x, cut.max.y}, area.max},
          Rect{{area.min.x, cut.min.y}, {cut.min.x, cut.max.y}}, Rect{{cut.max.x, cut.min.y}, {area.max.x, cut.max.y}}})
        if (part.Width() > 0 && part.Height() > 0)
            parts[count++] = part;
    return count;
}

} // namespace Engine
