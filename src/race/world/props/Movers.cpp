// Components that keep a prop in motion.

#include "engine/base/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

class RotateMe final : public Component {
    void Update() override { Owner().Rotate(speed, space); }

    Space space = Space::Self;
    /// Degrees a frame, whatever the frame rate.
    Vec3 speed;
    HALVIK_FIELDS(RotateMe, Component, space, speed)
};

class LocalRotateMe final : public Component {
    void Update() override { Owner().Rotate(speed * Time::Delta()); }

    /// Degrees a second.
    Vec3 speed;
    HALVIK_FIELDS(LocalRotateMe, Component, speed)
};

/// Grows without end.
class AutoScale final : public Component {
    void Update() override { Owner().SetLocalScale(Owner().LocalScale() + speed * Time::Delta()); }

    float speed = 0.01f;
    HALVIK_FIELDS(AutoScale, Component, speed)
};

/// Swings a light from side to side, by `range` degrees.
class MapLightPosition final : public Component {
    Task Start() override
    {
        currentRotation = Owner().LocalEuler();
        return {};
    }

    void Update() override
    {
        Owner().SetLocalEuler(currentRotation + Axis::Up * range * std::sin(Time::Now() * speed));
    }

    float range = 1;
    float speed = 1;
    HALVIK_FIELDS(MapLightPosition, Component, range, speed)

    Vec3 currentRotation;
};

HALVIK_REGISTER(RotateMe)
HALVIK_REGISTER(LocalRotateMe)
HALVIK_REGISTER(AutoScale)
HALVIK_REGISTER(MapLightPosition)
