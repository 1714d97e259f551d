#pragma once

#include "engine/canvas/text/StyledText.h"

inline namespace Engine {

/// A text broken into lines, at the largest size that fits. It remembers what it was asked, so asking again is cheap.
///
/// Every face gets the same line box, with its capitals centred in it, so a text sits alike in either language.
class TextLayout {
public:
    struct Request {
        TextSettings settings;
        bool wrap = false;
        /// The size to which best fit may shrink the text; none for no best fit.
        std::optional<int> minFontSize;
        float lineSpacing = 1;

        bool operator==(const Request&) const = default;
    };

    /// True when anything had to be done.
    bool Update(std::string_view newText, const Request& newRequest);

    Vec2 Size() const { return size; }
    int FontSize() const { return fontSize; }
    bool Fits() const;

    /// Calls `visit(character, baselineStart)` for all but blanks. The point counts from the text's own anchor, which
    /// is a fraction of its box; each line is aligned by the same fraction.
    template <class Visitor>
    void ForEachGlyph(Vec2 anchor, Visitor&& visit) const
    {
        for (const Line& line : lines) {
            Vec2 pen{-line.width * anchor.x, size.y * (1 - anchor.y) - line.baseline};
            for (std::size_t index = line.begin; index < line.end; ++index) {
                if (characters[index].character != ' ')
                    visit(characters[index], pen);
                pen.x += Advance(characters[index]);
            }
        }
    }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
        /// Down from the top of the text.
        float baseline;
    };

    float Advance(const StyledCharacter& styled) const
    {
        const float spacing = styled.glyph.isCursive ? 0 : request.settings.letterSpacing;
        return (styled.glyph.advance + spacing) * styled.scale * static_cast<float>(fontSize);
    }

    void Shrink(int smallest);
    void Break(int newFontSize);
    /// Answers where the next line begins.
    std::size_t TakeLine(std::size_t begin);
    void AddLine(std::size_t begin, std::size_t end);

    std::string text;
    Request request;
    std::vector<StyledCharacter> characters;
    std::vector<Line> lines;
    Vec2 size;
    int fontSize = 0;
    bool splitsWord = false;
};

} // namespace Engine
