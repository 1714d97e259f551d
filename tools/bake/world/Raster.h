#pragma once

#include "engine/base/Maths.h"

#include <algorithm>
#include <array>

namespace Bake::World {

/// Calls `visit(x, y, weights)` for every cell of a grid whose middle lies in the triangle, with the weights of the
/// three corners there. The corners are in cells.
template <class Visit>
void Rasterise(const std::array<Vec2, 3>& corners, Vec2i grid, Visit visit)
{
    const auto twiceArea = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    const auto& [a, b, c] = corners;
    const float whole = twiceArea(a, b, c);
    if (std::abs(whole) < 1e-6f)
        return;
    const Vec2i first = glm::clamp(glm::floor(glm::min(a, glm::min(b, c))), Vec2(0), Vec2(grid));
    const Vec2i end = glm::clamp(glm::ceil(glm::max(a, glm::max(b, c))), Vec2(0), Vec2(grid));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            const Vec3 weights = Vec3(twiceArea(point, b, c), twiceArea(a, point, c), twiceArea(a, b, point)) / whole;
            if (std::min({weights.x, weights.y, weights.z}) >= -1e-5f)
                visit(x, y, weights);
        }
    }
}

} // namespace Bake::World
