#pragma once

#include "engine/physics/BoxCollider.h"

inline namespace Engine {
class ParticleSystem;
}
class TrafficCar;

/// Sits on a traffic car's body. Whatever touches it strikes sparks. Each racer throws it once, and only the first of
/// them has a crash.
class TrafficCarContact final : public Component, public IContactListener {
public:
    // The physics layers. Configs/Physics says which of them meet.
    static constexpr int TrafficLayer = 9;
    static constexpr int RacerLayer = 10;
    static constexpr int WreckLayer = 13;

    void OnCollisionEnter(const Collision& collision) override;

private:
    void PlaySparkle(Vec3 point);

    Ref<TrafficCar> parent;
    HALVIK_FIELDS(TrafficCarContact, Component, parent)

    /// The bodies that have hit it.
    std::vector<ObjectId> racers;
    Ref<ParticleSystem> sparkles;
};
