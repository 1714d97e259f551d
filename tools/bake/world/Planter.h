#pragma once

#include "bake/world/HeightField.h"
#include "bake/world/PropLibrary.h"

namespace Bake::World {

/// Stands props on the land of one piece, keeping them out of the water and of each other's clearings.
class Planter {
public:
    Planter(const PropLibrary& library, const HeightField& ground, std::optional<Water> water, uint32_t seed);

    /// `entry` is a Placement, or the name of a set of them.
    void Plant(const DataNode& entry);
    Model TakeModel() { return std::move(model); }

private:
    struct Clearing {
        Vec2 centre;
        float radius;
    };

    void Plant(const Placement& rule);
    void PlantSide(const Placement& rule, float side);
    bool IsFree(const Placement& rule, Vec3 spot) const;
    void Stand(const Placement& rule, Vec3 spot, float side);

    const PropLibrary& library;
    const HeightField& ground;
    std::optional<Water> water;
    Random random;
    std::vector<Clearing> clearings;
    Model model;
};

} // namespace Bake::World
