#pragma once

#include "engine/base/Maths.h"

/// A measured vector, usable in arithmetic as the vector itself.
class MotionReader {
public:
    Vec3 Value() const { return value; }
    float X() const { return value.x; }
    float Y() const { return value.y; }
    float Z() const { return value.z; }

    operator Vec3() const { return value; }
    Vec3 operator*(float factor) const { return value * factor; }
    Vec3 operator/(float divisor) const { return value / divisor; }
    Vec3 operator+(Vec3 other) const { return value + other; }
    Vec3 operator-(Vec3 other) const { return value - other; }

protected:
    Vec3 value;
};

/// The velocity of something whose position it is told once a frame. It holds its value while time stands still.
class VelocityReader : public MotionReader {
public:
    void Update(Vec3 position);

private:
    Vec3 lastPosition;
    bool init = true;
};

/// The same for the acceleration, which it follows by at most `lerpSpeed` a second.
class AcceleraReader : public MotionReader {
public:
    explicit AcceleraReader(float lerpSpeed = 5) : lerpSpeed{lerpSpeed} {}

    void Update(Vec3 position);
    Vec3 Velocity() const { return velocity; }

private:
    VelocityReader velocity;
    Vec3 lastVelocity;
    float lerpSpeed;
};

inline namespace Engine {
class SceneObject;
}

/// Where a car is for the purpose of its motion: its offset across its racer, and its height and distance on the road.
Vec3 MotionSample(const SceneObject& car);
