#pragma once

#include "engine/base/Maths.h"

namespace Halvik {

/// A number that closes the fraction speed × time of the gap to its destination at every step.
///
/// The owner sets the speed, calls Setup with the start value, moves the destination whenever it likes, and applies
/// `current` in the frames in which Update answers true. The vector forms are used in the same way.
struct BlenderValue {
    float speed = 0;
    float destination = 0;
    float current = 0;

    void Setup(float initValue) { destination = current = initValue; }
    bool Update(float deltaTime);
};

struct BlenderVector2 {
    /// At a static speed the value moves straight, by `speed` units a second.
    enum class BlendMode { Acceleration, StaticSpeed };

    static const BlenderVector2 zero, one;

    BlenderVector2() = default;
    BlenderVector2(float x, float y, float blendSpeed, BlendMode mode = BlendMode::Acceleration);

    void Setup(float x, float y) { Setup({x, y}); }
    BlenderVector2 Setup(Vec2 initValue);
    bool Update(float deltaTime);

    float speed = 0;
    Vec2 destination;
    Vec2 current;
    BlendMode blendMode = BlendMode::Acceleration;
};

/// Unlike the others this one overshoots when speed × time exceeds 1.
struct BlenderVector3 {
    static const BlenderVector3 zero, one;

    BlenderVector3() = default;
    BlenderVector3(float x, float y, float z, float blendSpeed);

    void Setup(float x, float y, float z) { Setup({x, y, z}); }
    BlenderVector3 Setup(Vec3 initValue);
    bool Update(float deltaTime);

    float speed = 0;
    /// The destination.
    Vec3 value;
    Vec3 current;
};

} // namespace Halvik
