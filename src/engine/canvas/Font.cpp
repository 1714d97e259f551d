/*
 * Opens typefaces with FreeType, finds the glyph for a character and rasterises it. GlyphOf falls
 * back to packaged faces and remembers the answer together with the font that owns the glyph;
 * Rasterise must be called on that font, because a glyph index means something only within its own
 * face. Lengths leave here in font sizes or pixels, while FreeType works in fixed point.
 */
#include "engine/canvas/Font.h"

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/canvas/text/TextLayout.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

inline namespace Engine {
namespace {

// FreeType's two fixed-point formats.
constexpr float PerPixel = 64;
constexpr float PerUnit = 65536;

FT_Library Library()
{
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

Shared<Font> LoadFont(const std::string& path)
{
    auto bytes = Resources::ReadFile(path + ".ttf");
    return bytes ? std::make_shared<Font>(std::move(*bytes)) : nullptr;
}

HALVIK_RESOURCE_LOADER(Font, LoadFont)

Shared<Font> LoadPackaged(std::string_view name)
{
    // An unreadable file becomes empty bytes, which the constructor refuses by throwing.
    return std::make_shared<Font>(
        Files::Read(fmt::format("{}/Fonts/{}.ttf", Files::ContentFolder(), name)).value_or(""));
}

struct Fallbacks {
    Shared<Font> latin;
    Shared<Font> persian;
};

/// Never released: the glyphs of other fonts point into them.
const Fallbacks& FallbacksOf(bool isBold)
{
    static const auto* weights = new std::array<Fallbacks, 2>{
        {{LoadPackaged("Body"), LoadPackaged("Persian")}, {LoadPackaged("BodyBold"), LoadPackaged("PersianBold")}}};
    // The flag is the index: false picks the regular pair, true the bold one.
    return (*weights)[isBold];
}

bool IsCursive(char32_t character)
{
    return (character >= 0x600 && character <= 0x77F) || (character >= 0xFB50 && character <= 0xFEFC);
}

void Widen(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph keeps its plain outline and is still drawn.
    if (FT_Stroker_New(Library(), &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, RoundToInt(pixels * PerPixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The flags ask for the outer border and for the old glyph to be freed, so the caller's
    // pointer is replaced and there is still one glyph to release.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Font::Coverage CoverageOf(const FT_BitmapGlyphRec& glyph)
{
    const Vec2i size{glyph.bitmap.width, glyph.bitmap.rows};
    // FreeType gives the top row's height above the baseline. With a top of 20 and 25 rows the
    // lower corner is at -5, five pixels below it.
    Font::Coverage coverage{{glyph.left, glyph.top - size.y}, size};
    // Copied from the last row up, since Coverage wants the bottom row first, and row by row,
    // since the pitch may be wider than the glyph. The signed counter lets the loop end below
    // zero.
    for (std::ptrdiff_t row = size.y - 1; row >= 0 && size.x > 0; --row) {
        const std::uint8_t* start = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        coverage.values.insert(coverage.values.end(), start, start + size.x);
    }
    return coverage;
}

} // namespace

Font::Font(std::string fileBytes) : bytes{std::move(fileBytes)}
{
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    // FreeType reads from this memory for as long as the face is open and makes no copy, so the
    // bytes member must stay alive and unchanged until the destructor closes the face.
    if (FT_New_Memory_Face(Library(), data, static_cast<FT_Long>(bytes.size()), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
        // The destructor does not run for a constructor that throws, so the face is closed here;
        // for a null face the call merely returns an error.
        FT_Done_Face(face);
        throw std::runtime_error{"a font is missing or malformed"};
    }
    // In a face of 2048 units to the em, an H rising 1434 units gives 0.7. A face without an H
    // keeps the default.
    if (FT_Get_Char_Index(face, 'H') != 0 && FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0)
        capitalHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

Font::~Font()
{
    FT_Done_Face(face);
}

const Shared<Font>& Font::Default()
{
    return FallbacksOf(false).latin;
}

const Font& Font::Bold() const
{
    return IsBold() ? *this : *FallbacksOf(true).latin;
}

bool Font::IsBold() const
{
    return (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

Font::Glyph Font::OwnGlyph(char32_t character) const
{
    const FT_UInt index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {this, index, static_cast<float>(advance) / face->units_per_EM, IsCursive(character)};
}

const Font::Glyph& Font::GlyphOf(char32_t character) const
{
    if (const auto known = glyphs.find(character); known != glyphs.end())
        return known->second;
    const Fallbacks& fallbacks = FallbacksOf(IsBold());
    Glyph glyph = OwnGlyph(character);
    // Index 0 is a face's sign for a missing character. When the last fallback lacks it too, that
    // face's missing glyph is kept and remembered like any other.
    if (glyph.index == 0)
        glyph = fallbacks.persian->OwnGlyph(character);
    if (glyph.index == 0)
        glyph = fallbacks.latin->OwnGlyph(character);
    // The reference stays good as more glyphs are added, because an unordered_map does not move
    // its elements when it grows.
    return glyphs[character] = glyph;
}

Font::Coverage Font::Rasterise(std::uint32_t glyphIndex, const Pen& pen) const
{
    // The shear moves a point right by slant times its height: at a slant of 0.2, a point 10
    // pixels up moves by 2.
    FT_Matrix shear{RoundToInt(PerUnit), RoundToInt(pen.slant * PerUnit), 0, RoundToInt(PerUnit)};
    FT_Vector shift{RoundToInt(pen.offset * PerPixel), 0};
    FT_Glyph glyph = nullptr;
    // A face holds one current size, so it is set again for each glyph. Embedded bitmaps are
    // refused because shearing and widening need an outline.
    if (FT_Set_Char_Size(face, 0, RoundToInt(pen.size * PerPixel), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};

    FT_Glyph_Transform(glyph, &shear, &shift);
    if (pen.outline > 0)
        Widen(glyph, pen.outline);
    // On success the outline is freed and replaced by the bitmap; on failure it stays. Either way
    // one glyph is left for FT_Done_Glyph.
    const bool isRendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    Coverage coverage = isRendered ? CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Coverage{};
    FT_Done_Glyph(glyph);
    return coverage;
}

float TextSettings::PreferredWidth(std::string_view text) const
{
    static auto* scratch = new TextLayout;
    scratch->Update(text, {*this});
    return scratch->Size().x;
}

} // namespace Engine
