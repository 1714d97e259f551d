/*
 * Turns a label's text into textured rectangles, one per visible glyph and coat. BuildMesh brings
 * the cached layout up to date, then has GlyphPainter walk it once for each coat, fetching every
 * glyph from the atlas at the pixel size, slant and outline it needs. A second cached layout
 * answers the preferred sizes, so measuring does not disturb the one that is drawn.
 */
#include "engine/canvas/Label.h"

#include "engine/canvas/drawing/Atlas.h"

inline namespace Engine {

HALVIK_REGISTER(Label)

namespace {

constexpr float ItalicSlant = 0.2f;
/// In pixels. A larger glyph is magnified.
constexpr float LargestRaster = 320;
/// Below this size in pixels, glyphs that all started on whole pixels would be spaced unevenly.
constexpr float SmallText = 48;
constexpr float StartsPerPixel = 3;

/// One drawing of every glyph: the shadow, the outline or the letters themselves.
struct Coat {
    Color color;
    float outline = 0;
    Vec2 offset;
    bool obeysTags = false;
};

class GlyphPainter {
public:
    GlyphPainter(CanvasMesh& mesh, const Label& label, const TextLayout& layout, Vec2 origin)
        : mesh{mesh}, label{label}, layout{layout}, origin{mesh.Snapped(origin)}
    {
    }

    void Paint(const Coat& coat) const
    {
        if (coat.color.a > 0)
            layout.ForEachGlyph(AnchorFraction(label.alignment), [&](const StyledCharacter& styled, Vec2 start) {
                PaintGlyph(styled, start + coat.offset, coat);
            });
    }

private:
    void PaintGlyph(const StyledCharacter& styled, Vec2 start, const Coat& coat) const
    {
        const float size = styled.scale * static_cast<float>(layout.FontSize());
        if (!mesh.Sees({origin + start - size, origin + start + 2 * size}))
            return;
        // Caps the drawing at LargestRaster: a glyph of size 640 gets a density of at most 0.5,
        // and the rectangle below stretches it back.
        const float density = std::min(mesh.RasterDensity(), LargestRaster / size);
        const float starts = size * density < SmallText || styled.glyph.isCursive ? StartsPerPixel : 1;
        const float slant = styled.glyph.isCursive ? 0 : styled.isItalic ? ItalicSlant : label.slant;
        // A letter leans about its middle, so that a leaning text stays centred.
        const float left = start.x - slant * size * styled.glyph.font->CapitalHeight() / 2;
        // Rounds to a third of a pixel, or to a whole one: 10.4 becomes 10.33, drawn at pixel 10
        // with 0.33 left for the atlas. So a glyph needs no more than three variants for its
        // start.
        const float x = std::round(left * density * starts) / starts;
        const Vec2 pixel{std::floor(x), std::round(start.y * density)};

        const Atlas::Entry& entry =
            Atlas::Get().Glyph(styled.glyph, {size * density, slant, coat.outline * density, x - pixel.x});
        // A tag's colour replaces the coat's but still fades with its alpha.
        const bool isColored = coat.obeysTags && styled.color;
        mesh.AddRect({origin + (pixel + entry.pixels.min) / density, origin + (pixel + entry.pixels.max) / density},
                     entry.uv, isColored ? styled.color->WithAlpha(styled.color->a * coat.color.a) : coat.color);
    }

    CanvasMesh& mesh;
    const Label& label;
    const TextLayout& layout;
    const Vec2 origin;
};

} // namespace

void Label::BuildMesh(CanvasMesh& mesh)
{
    if (text.empty() || color.a <= 0)
        return;
    const Rect rect = AsRect()->LocalRect();
    const Vec2 origin = rect.min + rect.Size() * AnchorFraction(alignment);
    // The text may extend to any side of its anchor point, so its full size is allowed for in
    // every direction. Calling Layout here also refreshes the layout that the painter reads below.
    const Vec2 reach = Layout().Size() + outlineWidth;
    if (!mesh.Sees({origin - reach, origin + reach}))
        return;

    mesh.UseAtlas();
    const GlyphPainter painter{mesh, *this, layout, origin};
    // Coats are painted from back to front; the shadow includes the outline's width, so it matches
    // the outlined letters.
    painter.Paint({shadowColor.WithAlpha(shadowColor.a * color.a), outlineWidth, shadowOffset});
    if (outlineWidth > 0)
        painter.Paint({outlineColor.WithAlpha(outlineColor.a * color.a), outlineWidth});
    painter.Paint({.color = color, .obeysTags = true});
}

bool Label::DescribeShape(ShapeKey& key) const
{
    // Whatever field changes the drawing belongs in this key, or labels that differ only in that
    // field would get equal keys.
    key.Add(text, font ? font->InstanceId() : ObjectId{}, fontSize, alignment, wrap, richText, bestFit, minFontSize,
            lineSpacing, uppercase, letterSpacing, slant, outlineWidth, outlineColor, shadowOffset, shadowColor, color);
    return true;
}

TextSettings Label::Settings() const
{
    const RectTransform* rect = AsRect();
    return {font, fontSize, richText, rect ? rect->Size() : Vec2{}, uppercase, letterSpacing};
}

float Label::PreferredWidth() const
{
    // Wrapped text is measured without the layout, because PreferredHeight keeps its wrapped lines
    // there. Unwrapped, both ask for the same layout and share it.
    if (wrap)
        return Settings().PreferredWidth(text);
    preferredLayout.Update(text, {Settings(), false, std::nullopt, lineSpacing});
    return preferredLayout.Size().x;
}

float Label::PreferredHeight() const
{
    preferredLayout.Update(text, {Settings(), wrap, std::nullopt, lineSpacing});
    return preferredLayout.Size().y;
}

const TextLayout& Label::Layout() const
{
    layout.Update(text, {Settings(), wrap, bestFit ? std::optional{minFontSize} : std::nullopt, lineSpacing});
    return layout;
}

} // namespace Engine
