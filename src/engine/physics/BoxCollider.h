#pragma once

#include "engine/physics/Sweep.h"
#include "engine/scene/Component.h"

inline namespace Engine {

class RigidBody;

/// A solid box, or a trigger that only reports what passes through it. Two colliders meet when their objects' layers do
/// and at least one belongs to a RigidBody.
class BoxCollider final : public Component {
public:
    OrientedBox WorldBox() const;
    /// The nearest one on or above its object.
    RigidBody* Body() const;

    Vec3 center;
    Vec3 size{1};
    bool isTrigger = false;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// Where the last step saw it; nothing before its first.
    std::optional<Vec3> lastCenter;
    HALVIK_FIELDS(BoxCollider, Component, center, size, isTrigger)
};

struct Collision {
    BoxCollider& other;
    Vec3 point;
    /// Out of the other collider.
    Vec3 normal;
};

/// For components on a collider's object. Called in the physics step.
class IContactListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    /// Both sides hear these two when either is a trigger.
    virtual void OnTriggerEnter(BoxCollider&) {}
    virtual void OnTriggerExit(BoxCollider&) {}

protected:
    ~IContactListener() = default;
};

} // namespace Engine
