#pragma once

#include "engine/canvas/Font.h"
#include "engine/canvas/Graphic.h"

inline namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Text in the interface, rasterised for the size at which it is seen. It is laid out again only when a field changed.
class Label final : public Graphic {
public:
    void BuildMesh(CanvasMesh& mesh) override;

    TextSettings Settings() const;
    float PreferredWidth() const;
    /// At the present width.
    float PreferredHeight() const;

    std::string text;
    /// Null is Font::Default.
    Shared<Font> font;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Breaks lines at the rectangle's width.
    bool wrap = false;
    /// Obeys <b>, <i>, <color=…> and <size=…>. Leave it off for anything that another player wrote.
    bool richText = false;
    /// Shrinks the text, no further than minFontSize, until it fits the rectangle.
    bool bestFit = false;
    int minFontSize = 14;
    float lineSpacing = 1;

private:
    HALVIK_FIELDS(Label, Graphic, text, font, fontSize, alignment, wrap, richText, bestFit, minFontSize, lineSpacing)
};

} // namespace Engine
