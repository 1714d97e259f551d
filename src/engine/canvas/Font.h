#pragma once

#include "engine/base/Types.h"

#include <unordered_map>

struct FT_FaceRec_;

inline namespace Engine {

/// A typeface, loaded from ".ttf". Glyphs are drawn left to right as they come, without shaping; one that the face
/// lacks is taken from the fallback faces. Measuring needs no screen and does not depend on the window's size.
class Font final : public Asset {
public:
    /// Lengths are in font sizes. The font is the one that was asked, or one that lives for the process.
    struct Glyph {
        const Font* font = nullptr;
        std::uint32_t index = 0;
        float advance = 0;
        /// A letter that joins its neighbours, and so can be neither spaced nor slanted.
        bool isCursive = false;
    };

    /// How a glyph is to be rasterised; lengths are pixels.
    struct Pen {
        float size = 0;
        float slant = 0;
        float outline = 0;
        /// Where within a pixel the glyph starts.
        float offset = 0;
    };

    /// How much of each pixel a glyph covers, bottom row first. The corner counts from the start of the baseline.
    struct Coverage {
        Vec2i corner;
        Vec2i size;
        std::vector<std::uint8_t> values;
    };

    /// Throws when the bytes are not a scalable font.
    explicit Font(std::string fileBytes);
    ~Font() override;

    // These two throw when the packaged fonts are missing.
    static const Shared<Font>& Default();
    /// This font, when it is bold already.
    const Font& Bold() const;

    const Glyph& GlyphOf(char32_t character) const;
    /// In font sizes.
    float CapitalHeight() const { return capitalHeight; }
    Coverage Rasterise(std::uint32_t glyphIndex, const Pen& pen) const;

private:
    bool IsBold() const;
    Glyph OwnGlyph(char32_t character) const;

    const std::string bytes;
    FT_FaceRec_* face = nullptr;
    float capitalHeight = 0.7f;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
};

/// What the size of a text depends on, in interface units.
struct TextSettings {
    /// The width of the widest line, unwrapped.
    float PreferredWidth(std::string_view text) const;
    bool operator==(const TextSettings&) const = default;

    Shared<Font> font;
    int fontSize = 32;
    bool richText = false;
    /// The size of the rectangle that the text is for.
    Vec2 extents;
    bool uppercase = false;
    float letterSpacing = 0;
};

} // namespace Engine
