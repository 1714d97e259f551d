/*
 * Makes cube maps, either empty with a given side or from a picture with its six faces in one
 * column, and fills and uploads their faces.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"

#include <algorithm>

inline namespace Engine {

HALVIK_RESOURCE_LOADER(Cubemap, Cubemap::FromFile)

Shared<Cubemap> Cubemap::Create(int side)
{
    auto cubemap = std::make_shared<Cubemap>();
    cubemap->size = {side, side * Gl::CubeFaces};
    cubemap->SetSampling(Filter::Mipmapped, Wrap::Clamp);
    return cubemap;
}

Shared<Cubemap> Cubemap::FromFile(const std::string& path)
{
    Shared<Cubemap> cubemap = Create(1);
    if (!cubemap->ReadFile(path))
        return nullptr;
    // A picture of 128 × 768 passes. An unreadable file gives null above, while a wrong shape
    // throws.
    if (cubemap->size.y != cubemap->size.x * Gl::CubeFaces)
        throw DataError{"a cube map is a column of six squares"};
    return cubemap;
}

void Cubemap::CopyFace(int face, const RenderTexture& picture)
{
    picture.EndDrawing();
    OnDevice().CopyFace(face);
}

void Cubemap::Upload() const
{
    // Alone among textures, a cube's faces are stored from the top.
    std::vector<std::uint8_t> rows = Read().rgba;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{size.x} * Pixels::Channels;
    // Turns the whole column over, not each face, so the order of the faces reverses along with
    // their rows. With side 2, row 0 swaps with row 11 and row 5 with row 6.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(rows.begin() + y * rowBytes, rows.begin() + (y + 1) * rowBytes,
                         rows.end() - (y + 1) * rowBytes);
    image = {Gl::Image::Shape::Cube, Vec2i{size.x}, rows.data()};
}

} // namespace Engine
