/*
 * Turns the car's forward speed into a gear and a torque share. StartEngine must run first, since
 * it fills the speed table; until then a physics step does nothing. UpdateMe merely stores the
 * speeds, and the next FixedUpdate uses them to climb a gear, ease the torque and feed the audio.
 */
#include "race/car/RacerEngine.h"

#include "core/helpers/CoreEx.h"
#include "race/RaceInfo.h"
#include "race/car/RacerAudio.h"
#include "race/car/RacerPresenter.h"

namespace {

constexpr float TorqueRate = 5;
constexpr float ShiftSeconds = 0.8f;

} // namespace

HALVIK_REGISTER(RacerEngine)

void RacerEngine::OnCreate()
{
    racer = GetComponent<RacerPresenter>();
    racerAudio = GetComponentInChildren<RacerAudio>();
}

void RacerEngine::StartEngine(const RaceInfo::PlayerInfo&)
{
    const float min = RaceInfo::specs.minForwardSpeed;
    const float step = (RaceInfo::specs.maxForwardSpeed - min) / GearsCount;
    // Gear g spans entries g - 1 to g. From 50 to 100 the step is 10, so gear 1 covers 50 to 60
    // and gear 5 ends at 100.
    for (std::size_t gear = 0; gear < gearsMaxSpeed.size(); ++gear)
        gearsMaxSpeed[gear] = min + step * static_cast<float>(gear);
    started = true;
}

void RacerEngine::UpdateMe(float newForwardSpeed, float newSideSpeed)
{
    forwardSpeed = newForwardSpeed;
    sideSpeed = newSideSpeed;
}

void RacerEngine::FixedUpdate()
{
    if (!started)
        return;
    // Starts at most one shift a step, and none from the top gear.
    if (currentGear < GearsCount && forwardSpeed > gearsMaxSpeed[currentGear])
        StartTask(ShiftUp());

    // A race whose top speed is its starting speed has bands without width.
    const float low = gearsMaxSpeed[currentGear - 1], band = gearsMaxSpeed[currentGear] - low;
    torque = Lerp(torque, band != 0 ? (forwardSpeed - low) / band : 0, TorqueRate * Time::Delta());
    if (racerAudio)
        racerAudio->UpdateMe(forwardSpeed, sideSpeed, torque, isShifting, Time::Delta());
}

Task RacerEngine::ShiftUp()
{
    isShifting = true;
    ++currentGear;
    CoreEx::ForEachSafe(
        racer->parts, [](IRacerPart* part) { part->Shifting(); }, "RacerEngine.ShiftUp racer:" + racer->Name());
    co_await Seconds(ShiftSeconds);
    isShifting = false;
}
