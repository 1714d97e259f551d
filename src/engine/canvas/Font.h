#pragma once

#include "engine/base/Types.h"

inline namespace Engine {

/// A typeface, loaded from ".ttf". Glyphs are drawn left to right as they come, without shaping; one that the face
/// lacks is taken from the fallback faces. Measuring needs no screen and does not depend on the window's size.
class Font final : public Asset {
public:
    static const Shared<Font>& Default();
};

/// What the size of a text depends on, in interface units.
struct TextSettings {
    /// The width of the widest line, unwrapped.
    float PreferredWidth(std::string_view text) const;

    Shared<Font> font;
    int fontSize = 32;
    bool richText = false;
    /// The size of the rectangle that the text is for.
    Vec2 extents;
};

} // namespace Engine
