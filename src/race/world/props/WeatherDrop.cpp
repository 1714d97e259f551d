/*
 * Start either records the emitter's resting place or destroys the object, and FixedUpdate does
 * nothing without that record.
 */
#include "race/world/props/WeatherDrop.h"

#include "engine/base/Types.h"
#include "race/RaceInfo.h"

HALVIK_REGISTER(WeatherDrop)

Task WeatherDrop::Start()
{
    if (type == Type::Rain ? RaceInfo::specs.IsRain() : RaceInfo::specs.IsSnow())
        startPosition = emitter->LocalPosition();
    else
        Destroy(Owner());
    return {};
}

void WeatherDrop::FixedUpdate()
{
    constexpr float TiltBySpeed = 0.8f, GreatestTilt = 70, GreatestDrop = 5;
    if (!startPosition)
        return;
    const float speed = RaceInfo::Player->speed.z;
    emitter->SetActive(Activated);
    emitter->SetLocalEuler({std::min(TiltBySpeed * speed, GreatestTilt), 0, 0});
    // Measured from the stored start, so drops do not add up: at speed 100 and yFactor 0.03 it
    // sinks 3, with the tilt capped at 70.
    emitter->SetLocalPosition(*startPosition - Axis::Up * std::min(speed * yFactor, GreatestDrop));
}
