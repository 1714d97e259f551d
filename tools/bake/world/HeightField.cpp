/*
 * Keeps the greatest height that the added meshes reach in each cell of a grid, sliding points
 * along the ray down to y = 0 to find their cell, in Add and Top alike.
 */
#include "bake/world/HeightField.h"

#include "bake/world/Raster.h"

namespace Bake::World {

HeightField::HeightField(Rect area, float cellSize, Vec3 upRay)
    : area(area),
      cellSize(cellSize),
      slope(Vec2(upRay.x, upRay.z) / upRay.y),
      grid(area.Size() / cellSize),
      heights(size_t(grid.x) * grid.y, Nothing)
{
}

Vec2 HeightField::CellOf(Vec3 point) const
{
    // With a slope of (0.5, 0), a point 4 up belongs to the ray that crosses the ground 2 lower in
    // x.
    return (Vec2(point.x, point.z) - slope * point.y - area.min) / cellSize;
}

void HeightField::Add(const MeshBuilder& mesh)
{
    for (const MeshFace& face : mesh.Faces()) {
        const Vec3 a = face.corners[0].position, b = face.corners[1].position, c = face.corners[2].position;
        Rasterise({CellOf(a), CellOf(b), CellOf(c)}, grid, [&](int x, int y, Vec3 weights) {
            float& height = heights[size_t(y) * grid.x + x];
            height = std::max(height, dot(weights, Vec3(a.y, b.y, c.y)));
        });
    }
}

float HeightField::Top(Vec3 point) const
{
    const Vec2i cell = glm::clamp(CellOf(point), Vec2(0), Vec2(grid - 1));
    return heights[size_t(cell.y) * grid.x + cell.x];
}

} // namespace Bake::World
