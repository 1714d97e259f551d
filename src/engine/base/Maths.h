#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cmath>
#include <limits>

/// The engine's names are usable bare; write `Engine::` where a game class has the same name.
inline namespace Engine {

// Axes: x right, y up, z forward. Angles are degrees unless a name says radians. Vectors start at zero, rotations and
// matrices at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
/// The smallest positive float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// Unlike std::clamp this accepts crossed bounds, which tuning data can hold: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t)
{
    return from + (to - from) * t;
}

/// With t = rate × frame time this is the easing step used all over the game.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where value lies between from and to, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
/// Wraps value into 0..length, also from below.
float Repeat(float value, float length);
bool Approximately(float a, float b);

// Conversions to int saturate, and give 0 for NaN.
int TruncateToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

/// The zero vector for one that is too short to have a direction. Here in full, as every particle of every frame asks
/// for a few, and a call would cost as much as the work.
inline constexpr float ShortestDirection = 1e-5f;
inline Vec2 Normalized(Vec2 vector)
{
    const float size = length(vector);
    return size > ShortestDirection ? vector / size : Vec2{};
}
inline Vec3 Normalized(Vec3 vector)
{
    const float size = length(vector);
    return size > ShortestDirection ? vector / size : Vec3{};
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Turns the direction evenly and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// Each angle lies in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The identity for a zero forward.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// Both take the short way round, and clamp t.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1});
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);
Vec3 TransformVector(const Mat4& matrix, Vec3 vector);
/// Projections from a camera's own axes (z forward) to OpenGL's clip space.
Mat4 Perspective(float verticalFieldOfView, float aspect, float near, float far);
Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far);

/// An upright rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Rect& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// What is left of the area outside the hole, in at most four parts: the rows below and above it, then the pieces
/// beside it. Answers how many.
std::size_t PartsAround(const Rect& area, const Rect& hole, std::array<Rect, 4>& parts);

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    Vec3 Size() const { return extents * 2.0f; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    /// The smallest such box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

} // namespace Engine
