#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {
class MeshRenderer;
class RigidBody;
} // namespace Engine

/// One of the slow cars that the racers weave through. Code moves it along its line until a racer hits it; from then on
/// its body belongs to the physics. It destroys itself once the player has left it far behind.
class TrafficCar final : public Component {
public:
    enum class State { Reversed, Moving, Crashed };

    /// The enabled cars, oldest first.
    static const std::vector<TrafficCar*>& All() { return all; }
    /// Answers the speed of the traffic.
    static float UpdateAll(float deltaTime);

    /// The distance to the first moving car of the list, not the nearest, that a car of that size would meet on its
    /// line, or -1. A car that is alongside gives a negative distance too. `foundedId` is its id or 0, and `deltaLine`
    /// keeps the largest sideways offset of a found car over several casts.
    static float ForwardCast(float forwardPosition, float line, Vec3 halfSize, float maxDistance, int exceptionId,
                             int& foundedId, float& deltaLine);
    static void DebugDrawCast(float forwardPosition, float line, float maxDistance, float distance);

    /// Ids start at 1. Throws when the body has no collider.
    TrafficCar& Setup(int carId, int color, float distance, float carLine, bool reverse);
    /// Throws the body, pushing at the point of contact or, without one, at its centre.
    void OnCrashed(Vec3 impulse, std::optional<Vec3> contact);

    int Id() const { return id; }
    float ForwardPosition() const { return forwardPosition; }
    float Line() const { return line; }
    /// A little more than half its size.
    Vec3 HalfSize() const { return halfSize; }
    bool CanMove() const { return state == State::Moving; }
    Ref<SceneObject> Body() const { return body; }

private:
    void OnEnable() override { all.push_back(this); }
    void OnDisable() override { std::erase(all, this); }
    void FixedUpdate() override;

    void Paint(int color);
    void PlayingUpdate(float step, float blend);
    void Place(float blend);
    void PlacePlane();

    static inline std::vector<TrafficCar*> all;

    Ref<SceneObject> body;
    Ref<SceneObject> nights;
    std::vector<Ref<MeshRenderer>> colorables;
    HALVIK_FIELDS(TrafficCar, Component, body, nights, colorables)

    State state = State::Reversed;
    /// The road has no collider, so a crashed car carries its own ground with it.
    Ref<SceneObject> planeTransform;
    Ref<RigidBody> rigid;
    int id = 0;
    float line = 0;
    float forwardPosition = 0;
    Vec3 halfSize;
};
