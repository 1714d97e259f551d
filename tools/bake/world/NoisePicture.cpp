/*
 * Paints four channels of tiling gradient noise, each a sum of octaves that double the number of
 * cells and so still repeat at the picture's edges.
 */
#include "bake/world/NoisePicture.h"

#include "bake/world/Pixels.h"
#include "engine/base/Random.h"

namespace Bake::World {
namespace {

constexpr int Size = 512;

/// Gradient noise around 0 that repeats after `cells` cells, which is once in the picture.
float TilingNoise(Vec2 where, int cells)
{
    const Vec2 point = where * float(cells), cell = glm::floor(point), inside = point - cell;
    const auto slope = [&](int dx, int dy) {
        // Adding `cells` keeps the remainder positive: left of the picture, cell -1 of 7 becomes
        // 6, the same corner as at the right edge.
        const Vec2i corner = (Vec2i(cell) + Vec2i(dx, dy) + cells) % cells;
        // The angle depends on the corner and the cell count alone, so cells that share a corner
        // agree on its slope.
        const float angle = Random(int64_t{cells} << 32 | corner.y << 16 | corner.x).Float(0, 2 * Pi);
        return dot(Vec2(std::cos(angle), std::sin(angle)), inside - Vec2(dx, dy));
    };
    const Vec2 ease = inside * inside * (3.0f - 2.0f * inside);
    return Lerp(Lerp(slope(0, 0), slope(1, 0), ease.x), Lerp(slope(0, 1), slope(1, 1), ease.x), ease.y);
}

float Octaves(Vec2 where, int cells, int count)
{
    return count == 0 ? 0 : TilingNoise(where, cells) + 0.48f * Octaves(where, cells * 2, count - 1);
}

} // namespace

Bitmap BuildNoisePicture()
{
    constexpr Vec2 TowardsLight{0.004f, -0.011f};
    Bitmap picture(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const Vec2 where = Vec2(x, y) / float{Size};
            // The same density is taken a small step away. After the negative factor below, green
            // is bright where density falls in the direction of TowardsLight.
            const float lit = Octaves(where, 7, 4) - Octaves(where - TowardsLight, 7, 4);
            const Vec4 value(Octaves(where, 7, 5) * 0.55f, lit * -2.4f, Octaves(where, 128, 2) * 0.6f,
                             Octaves(where, 24, 3) * 0.6f);
            SetPixel(picture, x, y, value + 0.5f);
        }
    }
    return picture;
}

} // namespace Bake::World
