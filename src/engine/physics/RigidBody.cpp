/*
 * Holds the motion of one body and keeps it registered with PhysicsWorld while enabled. Forces and
 * impulses all end in SetVelocity, which first frees the body, even for a velocity of zero. From
 * then on PhysicsWorld moves it from its stored pose.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

inline namespace Engine {

HALVIK_REGISTER(RigidBody)

void RigidBody::SetVelocity(Vec3 value)
{
    SetFree();
    velocity = value;
}

void RigidBody::AddImpulse(Vec3 impulse, Vec3 worldPoint)
{
    SetVelocity(velocity + impulse / mass);
    const BoxCollider* collider = GetComponentInChildren<BoxCollider>();
    // The push itself has already been applied; only the turning is left out.
    if (freezeRotation || !collider)
        return;

    // A solid box of half sides a and c resists turning about its upright axis with m (a² + c²) / 3.
    constexpr float FastestSpin = 7;
    const OrientedBox box = collider->WorldBox();
    const float inertia = mass * (box.extents.x * box.extents.x + box.extents.z * box.extents.z) / 3;
    // With mass 3 and half sides 1 and 2 the inertia is 5, so an upright torque impulse of 10 adds
    // 2 radians a second.
    if (inertia > 0)
        spin = Clamp(spin + cross(worldPoint - box.center, impulse).y / inertia, -FastestSpin, FastestSpin);
}

void RigidBody::AddForce(Vec3 force)
{
    SetVelocity(velocity + force * (Time::FixedDelta / mass));
}

void RigidBody::OnEnable()
{
    PhysicsWorld::Get().bodies.push_back(this);
}

void RigidBody::OnDisable()
{
    std::erase(PhysicsWorld::Get().bodies, this);
}

void RigidBody::SetFree()
{
    // The pose is taken only on the first call. Later the object runs ahead of the last step, and
    // copying it again would add that lead to the simulated position.
    if (std::exchange(isFree, true))
        return;
    position = Owner().Position();
    rotation = Owner().Rotation();
}

} // namespace Engine
