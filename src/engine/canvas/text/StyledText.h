#pragma once

#include "engine/canvas/Font.h"

inline namespace Engine {

/// One character with what the tags around it say.
struct StyledCharacter {
    char32_t character = 0;
    Font::Glyph glyph;
    /// As a multiple of the text's font size.
    float scale = 1;
    bool isItalic = false;
    std::optional<Color> color;
};

/// Replaces the list with the characters of the text that take room, and its line feeds. In rich text, anything that is
/// not one of the known tags is shown as written, and a closing tag that closes nothing is dropped.
void ReadStyledText(std::string_view text, const TextSettings& settings, std::vector<StyledCharacter>& characters);

} // namespace Engine
