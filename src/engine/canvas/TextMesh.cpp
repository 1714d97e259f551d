/*
 * Draws text into a texture and shows it on a single quad. MeshFor redraws the picture when the
 * layout or the alignment changes, and otherwise at most reshapes the quad. Rasterise leaves in
 * extent what the picture covers, and Shape scales that to the world, so it has to run second.
 */
#include "engine/canvas/TextMesh.h"

#include "engine/assets/Resources.h"

inline namespace Engine {

HALVIK_REGISTER(TextMesh)

namespace {

// In pixels of the picture.
constexpr float GlyphSize = 48;
constexpr float Margin = 8;
constexpr float LongestSide = 2048;

float FractionOf(TextMesh::Alignment alignment)
{
    // Left, Center and Right give 0, 0.5 and 1, which relies on their order in the enum.
    return static_cast<float>(alignment) / 2;
}

void Stamp(Pixels& picture, const Font::Coverage& coverage, Vec2i start)
{
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            const Vec2i at = start + coverage.corner + Vec2i{x, y};
            if (at.x < 0 || at.y < 0 || at.x >= picture.size.x || at.y >= picture.size.y)
                continue;
            std::uint8_t& alpha = picture.rgba[4 * (at.y * picture.size.x + at.x) + 3];
            // Adds up to full alpha, so that neighbouring glyphs that overlap do not erase each
            // other: 200 and 100 give 255.
            alpha = std::min(255, alpha + coverage.values[y * coverage.size.x + x]);
        }
    }
}

} // namespace

const Mesh* TextMesh::MeshFor(const Camera&)
{
    if (text.empty())
        return nullptr;
    const std::tuple shape{characterSize, maxWidth, alignment, color};
    if (layout.Update(text, {{font, fontSize}}) || !shapedFor || std::get<Alignment>(*shapedFor) != alignment) {
        // Forgetting the old shape makes Shape run below, even if size and colour are the same,
        // because the extent is new.
        shapedFor.reset();
        Rasterise();
    }
    if (std::exchange(shapedFor, shape) != shape)
        Shape();
    return &quad;
}

/// The text gets a picture of its own, not a place in the atlas, because it needs mipmaps.
void TextMesh::Rasterise()
{
    const auto size = static_cast<float>(layout.FontSize());
    // Pixels to one layout unit: 1.5 at a font size of 32, but 0.512 if the text is 4000 units
    // long.
    const float density = std::min(GlyphSize / size, LongestSide / std::max(layout.Size().x, layout.Size().y));
    const Vec2 anchor{FractionOf(alignment), 0.5f};
    const Vec2 origin = layout.Size() * anchor * density + Margin;

    Pixels picture = Pixels::Filled(glm::ceil(layout.Size() * density + 2 * Margin), Color::White.WithAlpha(0));
    layout.ForEachGlyph(anchor, [&](const StyledCharacter& styled, Vec2 start) {
        const Vec2 pixel = origin + start * density;
        // The pen takes the fraction of the column and Stamp the whole part: 10.25 is drawn at
        // column 10 with an offset of 0.25.
        const Font::Pen pen{.size = size * density, .offset = glm::fract(pixel.x)};
        Stamp(picture, styled.glyph.font->Rasterise(styled.glyph.index, pen), glm::floor(pixel));
    });
    extent = {-origin / density, (Vec2{picture.size} - origin) / density};

    const Shared<Texture> texture = Texture::Create(std::move(picture));
    texture->SetSampling(Texture::Filter::Mipmapped, Texture::Wrap::Clamp);
    if (!SharedMaterial())
        SetSharedMaterial(Material::Create(Resources::Load<Shader>("Shaders/TextMesh")));
    GetMaterial()->SetMainTexture(texture);
}

void TextMesh::Shape()
{
    const bool isSqueezed = maxWidth > 0 && layout.Size().x * characterSize > maxWidth;
    // Only the width is squeezed: 400 units at 0.01 would be 4 metres, so a limit of 3 makes the x
    // scale 0.0075.
    const Vec2 scale{isSqueezed ? maxWidth / layout.Size().x : characterSize, characterSize};
    const auto corner = [&](Vec2 uv) {
        return Vertex{{(extent.min + extent.Size() * uv) * scale, 0}, -Axis::Forward, uv, color};
    };
    const std::array vertices{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    quad.Set(vertices, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
}

} // namespace Engine
