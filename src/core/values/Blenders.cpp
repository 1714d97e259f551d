/*
 * Moves a current value toward a destination by one step per Update, which answers false once
 * there is nothing left to move. The step that arrives still answers true, so an owner that
 * applies the value on true also gets the final one.
 */
#include "core/values/Blenders.h"

namespace Halvik {
namespace {

// A step by fractions only nears its goal; this closes the last bit, after which Update rests.
void Snap(float& current, float destination)
{
    if (Approximately(current, destination))
        current = destination;
}

} // namespace

bool BlenderValue::Update(float deltaTime)
{
    if (Approximately(current, destination))
        return false;
    // With speed 5 and a deltaTime of 0.1, half the gap goes: 0, 5, 7.5 on the way to 10.
    current = Lerp(current, destination, speed * deltaTime);
    Snap(current, destination);
    return true;
}

// The last argument is the speed, 1 in both.
const BlenderVector2 BlenderVector2::zero{0, 0, 1};
const BlenderVector2 BlenderVector2::one{1, 1, 1};

BlenderVector2::BlenderVector2(float x, float y, float blendSpeed, BlendMode mode)
    : speed{blendSpeed}, destination{x, y}, current{x, y}, blendMode{mode}
{
}

BlenderVector2 BlenderVector2::Setup(Vec2 initValue)
{
    destination = current = initValue;
    return *this;
}

bool BlenderVector2::Update(float deltaTime)
{
    if (Approximately(current.x, destination.x) && Approximately(current.y, destination.y))
        return false;
    // A distance at static speed, a fraction of the gap otherwise.
    const float step = speed * deltaTime;
    current = blendMode == BlendMode::StaticSpeed ? MoveTowards(current, destination, step)
                                                  : Lerp(current, destination, step);
    Snap(current.x, destination.x);
    Snap(current.y, destination.y);
    return true;
}

const BlenderVector3 BlenderVector3::zero{0, 0, 0, 1};
const BlenderVector3 BlenderVector3::one{1, 1, 1, 1};

BlenderVector3::BlenderVector3(float x, float y, float z, float blendSpeed)
    : speed{blendSpeed}, value{x, y, z}, current{x, y, z}
{
}

BlenderVector3 BlenderVector3::Setup(Vec3 initValue)
{
    value = current = initValue;
    return *this;
}

bool BlenderVector3::Update(float deltaTime)
{
    constexpr float Arrived = 1e-5f;
    const Vec3 gap = value - current;
    // Compares squares, which spares the root.
    if (dot(gap, gap) < Arrived * Arrived)
        return false;
    current = length(gap) <= deltaTime ? value : current + gap * speed * deltaTime;
    return true;
}

} // namespace Halvik
