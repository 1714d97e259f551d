#pragma once

#include "engine/physics/BoxCollider.h"

inline namespace Engine {

/// The data asset "Configs/Physics". Without it the defaults hold.
struct PhysicsSettings final : Asset {
    bool LayersMeet(int first, int second) const;

    Vec3 gravity{0, -9.81f, 0};
    float friction = 0.6f;
    /// The pairs of layers that pass through each other unreported.
    std::vector<Vec2i> ignoredLayers;
    HALVIK_FIELDS(PhysicsSettings, Asset, gravity, friction, ignoredLayers)
};

/// Finds the contacts among a few dozen boxes and moves the free bodies.
///
/// Cars are placed by code, metres apart from one step to the next, so every pair is tested along the whole way that it
/// went since the last step: nothing passes through anything at any speed or frame rate. Only a jump longer than any
/// frame's travel counts as having been put somewhere else.
class PhysicsWorld {
public:
    struct CastHit {
        BoxCollider& collider;
        float distance;
        Vec3 normal;
    };

    static PhysicsWorld& Get();

    /// The first solid collider on the given layers that the box would meet on its way.
    std::optional<CastHit> BoxCast(const OrientedBox& box, Vec3 way, std::uint32_t layerMask = ~0u) const;

    // For the frame loop.
    void Step();
    /// Carries the free bodies on to the time of the frame, which is where code has put everything else.
    void Extrapolate();

private:
    friend class BoxCollider;
    friend class RigidBody;

    /// A collider as this step sees it.
    struct Shape {
        BoxCollider* collider;
        RigidBody* body;
        OrientedBox box;
        Vec3 way;
    };

    struct Contact {
        Ref<BoxCollider> first;
        Ref<BoxCollider> second;
        bool isTrigger;
        Vec3 point;
        /// Out of the second, towards the first.
        Vec3 normal;

        bool operator==(const Contact& other) const
        {
            return first.Id() == other.first.Id() && second.Id() == other.second.Id();
        }
    };

    void MoveBodies(const PhysicsSettings& settings);
    void GatherShapes();
    void Collide(Shape& first, Shape& second, const PhysicsSettings& settings);
    static void Separate(Shape& shape, const Shape& obstacle, Vec3 normal, float friction);
    void ReportContacts();

    std::vector<BoxCollider*> colliders;
    std::vector<RigidBody*> bodies;
    std::vector<Shape> shapes;
    std::vector<Contact> contacts;
    std::vector<Contact> lastContacts;
};

} // namespace Engine
