/*
 * Describes a box in world space and keeps itself on the physics world's list while enabled.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

inline namespace Engine {

HALVIK_REGISTER(BoxCollider)

OrientedBox BoxCollider::WorldBox() const
{
    const SceneObject& object = Owner();
    // A mirroring scale is negative, and half extents must not be: size 2 at scale -3 gives 3.
    return {object.TransformPoint(center), glm::abs(size * object.WorldScale()) * 0.5f,
            glm::mat3_cast(object.Rotation())};
}

RigidBody* BoxCollider::Body() const
{
    return GetComponentInParent<RigidBody>();
}

void BoxCollider::OnEnable()
{
    lastCenter.reset();
    PhysicsWorld::Get().colliders.push_back(this);
}

void BoxCollider::OnDisable()
{
    std::erase(PhysicsWorld::Get().colliders, this);
}

} // namespace Engine
