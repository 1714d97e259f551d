#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/TextAnchor.h"
#include "engine/canvas/text/TextLayout.h"

inline namespace Engine {

/// Text in the interface, rasterised for the size at which it is seen. It is laid out again only when a field changed.
class Label final : public Graphic {
public:
    void BuildMesh(CanvasMesh& mesh) override;
    bool DescribeShape(ShapeKey& key) const override;

    TextSettings Settings() const;
    float PreferredWidth() const;
    /// At the present width.
    float PreferredHeight() const;
    /// The font size after best fit.
    int FittedSize() const { return Layout().FontSize(); }
    /// Whether the text, as it is drawn, is larger than the rectangle.
    bool Overflows() const { return !Layout().Fits(); }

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

    // These three leave Persian letters as they are.
    bool uppercase = false;
    /// In font sizes.
    float letterSpacing = 0;
    /// How far the letters lean to the right, for each unit of their height.
    float slant = 0;

    // The outline and the shadow fade with the colour's alpha.
    float outlineWidth = 0;
    Color outlineColor = Color::Black;
    Vec2 shadowOffset{0, -2};
    Color shadowColor = Color::Clear;

private:
    const TextLayout& Layout() const;

    mutable TextLayout layout;
    /// At the full font size, which best fit may not grant.
    mutable TextLayout preferredLayout;
    HALVIK_FIELDS(Label, Graphic, text, font, fontSize, alignment, wrap, richText, bestFit, minFontSize, lineSpacing,
                  uppercase, letterSpacing, slant, outlineWidth, outlineColor, shadowOffset, shadowColor)
};

} // namespace Engine
