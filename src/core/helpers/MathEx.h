#pragma once

#include "engine/base/Maths.h"

/// Steps towards a target. Every fraction is limited to 0..1.
namespace MathEx {

/// Towards the rotation of the Euler angles x, y and z.
Quat LerpTo(Quat self, float x, float y, float z, float t);
Quat LerpTo(Quat self, Quat target, float t);
/// With a fraction for each axis.
Vec3 LerpTo(Vec3 self, Vec3 target, Vec3 t);
Vec3 LerpTo(Vec3 self, Vec3 target, float tx, float ty, float tz);

} // namespace MathEx

/// The same, and random offsets drawn from the shared generator.
namespace Halvik::MathEx {

using ::MathEx::LerpTo;
/// With a fraction for each component, which is not limited.
Quat LerpTo(Quat quaternion1, Quat quaternion2, Vec4 amount);

/// A value between the two radii, of either sign.
float RandomRadius(float startRadius, float endRadius);
/// A point on the edge of a rectangle that is centred on zero.
Vec2 RandomOnRectEdge(float width, float height);
Vec2 RandomOnRectEdge(Vec2 size);
/// Each component c becomes a value between −c and c.
Vec2 Randomize(Vec2 self);
Vec3 Randomize(Vec3 self);

/// Whether the vector is not zero.
bool Any(Vec2 self);
bool Any(Vec3 self);

} // namespace Halvik::MathEx
