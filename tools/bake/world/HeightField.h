#pragma once

#include "bake/mesh/MeshBuilder.h"

namespace Bake::World {

/// The highest surface along each of a grid of parallel rays: the ground's height when they come straight down, a
/// shadow map when they come from the sun.
class HeightField {
public:
    static constexpr float Nothing = -1000;

    /// `area` is where the rays cross y = 0, in (x, z); `upRay` points back along them.
    HeightField(Rect area, float cellSize, Vec3 upRay = Axis::Up);

    void Add(const MeshBuilder& mesh);
    /// The height of the highest surface on the ray through a point. Outside the area, that at its edge.
    float Top(Vec3 point) const;

private:
    Vec2 CellOf(Vec3 point) const;

    Rect area;
    float cellSize;
    Vec2 slope;
    Vec2i grid;
    std::vector<float> heights;
};

} // namespace Bake::World
