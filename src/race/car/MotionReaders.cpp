/*
 * Derives velocity and then acceleration from successive positions, each reader remembering its
 * last input.
 */
#include "race/car/MotionReaders.h"

#include "engine/scene/Component.h"

void VelocityReader::Update(Vec3 position)
{
    // The first position becomes its own predecessor, so the first velocity is zero instead of a
    // leap from the origin.
    if (std::exchange(init, false))
        lastPosition = position;
    if (Time::Delta() > Epsilon)
        value = (position - lastPosition) / Time::Delta();
    lastPosition = position;
}

void AcceleraReader::Update(Vec3 position)
{
    velocity.Update(position);
    // At the default lerpSpeed, a step of 0.02 s changes the value by at most 0.1.
    if (Time::Delta() > Epsilon)
        value = MoveTowards(value, (velocity - lastVelocity) / Time::Delta(), Time::Delta() * lerpSpeed);
    lastVelocity = velocity;
}

Vec3 MotionSample(const SceneObject& car)
{
    return {car.LocalPosition().x, car.Position().y, car.Position().z};
}
