/*
 * Moves the visible car to match its measured motion: the whole car yaws, the body pitches, rolls
 * and rides on its suspension, and the wheels spin and steer. UpdateVisuals takes one motion
 * sample and passes the result to PoseBody and DriveWheels. It needs the presenter and its body,
 * and logs an error instead when either is null.
 */
#include "race/car/RacerTransform.h"

#include "core/dev/DebugEx.h"
#include "core/helpers/CoreEx.h"
#include "race/car/RacerPresenter.h"

namespace {

// Degrees for each metre a second of side speed, and how fast each angle follows.
constexpr float HeadingFactor = 1.5f, HeadingRate = 8;
constexpr float SteeringFactor = 2, SteeringRate = 20;

constexpr float MaxRoll = 7.5f;
constexpr float MaxPitch = 2;
constexpr float BodyRate = 6, ShiftingBodyRate = 10;
constexpr float MetresPerSuspensionStep = 0.03f;

} // namespace

HALVIK_REGISTER(RacerTransform)

void RacerTransform::OnCreate()
{
    racer = GetComponent<RacerPresenter>();
    // PoseBody adds the suspension lift to this rest position, so the lift doesn't pile up from
    // call to call.
    bodyPosition = racer->bodyTransform->LocalPosition();
}

Task RacerTransform::Start()
{
    OnCreate();
    return {};
}

void RacerTransform::UpdateVisuals(float deltaTime)
{
    if (!racer || !racer->bodyTransform)
        return LogFailure();
    // Must precede PoseBody, which reads the acceleration from the same reader.
    accelera.Update(MotionSample(Owner()));
    const Vec3 velocity = accelera.Velocity();
    Owner().SetLocalRotation(
        Lerp(Owner().LocalRotation(), Euler(0, HeadingFactor * velocity.x, 0), deltaTime * HeadingRate));
    PoseBody(velocity.x, deltaTime);
    DriveWheels(velocity, deltaTime);
}

void RacerTransform::PoseBody(float sideSpeed, float deltaTime)
{
    std::uint8_t frontSteps = 0, rearSteps = 0;
    // With 3 steps in front and 2 behind, the heights are 0.09 and 0.06 m, and the body rises by
    // their mean, 0.075 m.
    CoreEx::FromShort(static_cast<std::int16_t>(racer->Pneumatics()), frontSteps, rearSteps);
    const float front = frontSteps * MetresPerSuspensionStep, rear = rearSteps * MetresPerSuspensionStep;

    // The nose lifts under power and dips while the clutch is in.
    const bool isShifting = racer->IsShifting();
    const float acceleration = length(accelera.Value());
    // The length has no sign, so braking lifts the nose just as speeding up does. An acceleration
    // of 1.5 gives -1.5 degrees, or 2 during a shift, where the doubled 3 meets the limit.
    const float pitch = isShifting ? std::min(2 * acceleration, MaxPitch) : -std::min(acceleration, MaxPitch);
    const Quat target =
        Euler((front - rear) * rotationFactor, 0, 0) * Euler(pitch, 0, Clamp(-sideSpeed, -MaxRoll, MaxRoll));

    SceneObject& body = *racer->bodyTransform;
    body.SetLocalRotation(Lerp(body.LocalRotation(), target, deltaTime * (isShifting ? ShiftingBodyRate : BodyRate)));
    body.SetLocalPosition(bodyPosition + Axis::Up * ((front + rear) / 2));
}

void RacerTransform::DriveWheels(Vec3 velocity, float deltaTime)
{
    if (racer->autoWheelRotation)
        racer->ForEachWheel([&](WheelPresenter& wheel) { wheel.rotationSpeed = velocity.z; });
    if (!racer->autoSteeringWheel)
        return;
    // Eased from the last angle: 3 m/s sideways aims at 6 degrees.
    wheelSteering = Lerp(wheelSteering, SteeringFactor * velocity.x, deltaTime * SteeringRate);
    RacerPresenter::ForEachWheel(racer->frontWheels,
                                 [this](WheelPresenter& wheel) { wheel.steeringAngle = wheelSteering; });
}

void RacerTransform::LogFailure() const
{
    using Halvik::DebugEx::GetStringDebug;
    // Reported apart, because the fuller message reads through racer.
    if (!racer)
        return Log::Error("[RacerTransform] [Update] Something is null! this:{} racer:null", CoreEx::Describe(*this));
    Log::Error(
        "[RacerTransform] [Update] Something is null! this:{} racer.Id:{} racer.bodyTransform:{} rear:{} fromt:{}",
        CoreEx::Describe(*this), racer->Id(), CoreEx::DescribeItem(racer->bodyTransform),
        GetStringDebug(racer->rearWheels), GetStringDebug(racer->frontWheels));
}
