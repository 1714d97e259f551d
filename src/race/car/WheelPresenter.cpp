/*
 * Stands the wheel at its recorded base pose plus offset, camber and steering, worked out afresh
 * from that base each time so that nothing drifts, while the tire's spin adds up from frame to
 * frame.
 */
#include "race/car/WheelPresenter.h"

namespace {

/// A leaning wheel stands on its edge, so its hub sinks.
constexpr float DropPerDegree = 0.0007f;
// A full turn takes 360 / 200 = 1.8 metres of road.
constexpr float DegreesPerMetre = 200;

} // namespace

HALVIK_REGISTER(WheelPresenter)

Task WheelPresenter::Start()
{
    RecordBasePose();
    return {};
}

void WheelPresenter::RecordBasePose()
{
    basePosition = Owner().LocalPosition();
    baseRotation = Owner().LocalRotation();
}

void WheelPresenter::Pose()
{
    const float outward = isLeft ? -1 : 1;
    Owner().SetLocalPosition(basePosition + Vec3{outward * offset, -DropPerDegree * camber, 0});
    Owner().SetLocalRotation(baseRotation * Euler(0, steeringAngle, outward * camber));
    tireTransform->Rotate({rotationSpeed * Time::Delta() * DegreesPerMetre, 0, 0});
}
