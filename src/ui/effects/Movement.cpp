/*
 * Steps a base position towards the target on each update, adds the curve's offset and writes the
 * sum to the owner. The speed and the offset's weight both follow the progress, which is measured
 * against the distance that Start records.
 */
#include "ui/effects/Movement.h"

namespace Halvik::Effects {

HALVIK_REGISTER(Movement)

Task Movement::Start()
{
    initPosition = Owner().LocalPosition();
    if (target)
        moveTimeMax = distance(Owner().Position(), target->Position());
    return {};
}

void Movement::Update()
{
    constexpr float Arrived = 1e-5f;
    if (!target)
        return;

    const float progress = Progress();
    // The base position is kept without the offset, so swerves never accumulate and arrival is
    // judged on the plain route.
    initPosition = MoveTowards(initPosition, target->Position(), Time::Delta() * speed.Evaluate(progress));
    if (distance(initPosition, target->Position()) < Arrived)
        OnReachTarget();

    if (curvePath.activate) {
        moveTime += Time::Delta();
        const float t = moveTime * curvePath.speed;
        pos = Vec3{curvePath.x.Evaluate(t), curvePath.y.Evaluate(t), curvePath.z.Evaluate(t)} *
              curvePath.weight.Evaluate(progress);
    }
    Owner().SetLocalPosition(initPosition + pos);
}

float Movement::Progress() const
{
    // With 8 units at the start and 2 left, the progress is 0.75. A starting distance of 0 gives 1
    // instead of a division by zero.
    return moveTimeMax > 0 ? 1 - distance(Owner().Position(), target->Position()) / moveTimeMax : 1;
}

} // namespace Halvik::Effects
