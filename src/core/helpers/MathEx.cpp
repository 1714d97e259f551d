/*
 * Moves rotations and vectors a fraction of the way to a target, and draws random offsets from the
 * shared generator. The overloads that take separate floats pack them and hand over to the
 * overload that does the work. The random helpers build on TossCoin for signs and sides and on
 * Within for symmetric spans.
 */
#include "core/helpers/MathEx.h"

#include "engine/base/Random.h"

namespace MathEx {

Quat LerpTo(Quat self, float x, float y, float z, float t)
{
    return LerpTo(self, Euler(x, y, z), t);
}

Quat LerpTo(Quat self, Quat target, float t)
{
    return Lerp(self, target, t);
}

Vec3 LerpTo(Vec3 self, Vec3 target, Vec3 t)
{
    return self + (target - self) * glm::clamp(t, 0.0f, 1.0f);
}

Vec3 LerpTo(Vec3 self, Vec3 target, float tx, float ty, float tz)
{
    return LerpTo(self, target, Vec3{tx, ty, tz});
}

} // namespace MathEx

namespace Halvik::MathEx {
namespace {

bool TossCoin()
{
    return Random::Shared().Float() < 0.5f;
}

float Within(float reach)
{
    return Random::Shared().Float(-reach, reach);
}

} // namespace

Quat LerpTo(Quat quaternion1, Quat quaternion2, Vec4 amount)
{
    const auto components = [](Quat rotation) { return Vec4{rotation.x, rotation.y, rotation.z, rotation.w}; };
    // A quaternion and its negation are the same rotation. With a negative dot the blend would
    // take the long way round.
    const Quat nearer = dot(quaternion1, quaternion2) >= 0 ? quaternion2 : -quaternion2;
    const Vec4 blend = glm::mix(components(quaternion1), components(nearer), amount);
    // Separate fractions leave a length other than 1, hence the normalising. Quat takes w first
    // here, whereas components puts it last.
    return glm::normalize(Quat{blend.w, blend.x, blend.y, blend.z});
}

float RandomRadius(float startRadius, float endRadius)
{
    const float radius = Random::Shared().Float(startRadius, endRadius);
    // Radii 2 and 5 give a value in 2..5 or in −5..−2, never one between −2 and 2.
    return TossCoin() ? -radius : radius;
}

Vec2 RandomOnRectEdge(float width, float height)
{
    const bool isHorizontal = TossCoin();
    // For 4 by 2, a horizontal side gives x in −2..2 and y = 1 or −1. The four sides are equally
    // likely, whatever their lengths.
    const float side = TossCoin() ? 0.5f : -0.5f;
    return isHorizontal ? Vec2{Within(width / 2), height * side} : Vec2{width * side, Within(height / 2)};
}

Vec2 RandomOnRectEdge(Vec2 size)
{
    return RandomOnRectEdge(size.x, size.y);
}

Vec2 Randomize(Vec2 self)
{
    return {Within(self.x), Within(self.y)};
}

Vec3 Randomize(Vec3 self)
{
    return {Within(self.x), Within(self.y), Within(self.z)};
}

bool Any(Vec2 self)
{
    return std::abs(self.x) > Epsilon || std::abs(self.y) > Epsilon;
}

bool Any(Vec3 self)
{
    return Any(Vec2{self}) || std::abs(self.z) > Epsilon;
}

} // namespace Halvik::MathEx
