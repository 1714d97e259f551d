#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {

/// Makes the colliders on and below its object report contacts.
///
/// A body stays where code puts it, and nothing pushes it, until it is given gravity, a velocity or an impulse. From
/// then on it is free: the physics moves it, smoothly between steps, and it slides along whatever it meets. It turns
/// only about the upright axis.
class RigidBody final : public Component {
public:
    bool IsFree() const { return isFree; }
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    void AddImpulse(Vec3 impulse, Vec3 worldPoint);
    /// Acts for the length of one step.
    void AddForce(Vec3 force);

    float mass = 1;
    bool useGravity = false;
    bool freezeRotation = false;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void SetFree();

    bool isFree = false;
    Vec3 velocity;
    /// Radians a second.
    float spin = 0;
    // The pose at the last step, while free. The object itself runs a little ahead of it.
    Vec3 position;
    Quat rotation;
    HALVIK_FIELDS(RigidBody, Component, mass, useGravity, freezeRotation)
};

} // namespace Engine
