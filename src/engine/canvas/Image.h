#pragma once

#include "engine/canvas/Graphic.h"

inline namespace Engine {

struct Box;

/// A sprite, or without one a box of plain colour. Either can be rounded, skewed, outlined and given a shadow, all as
/// geometry that is sharp at any size; a sliced or tiled sprite takes none of these. What it draws follows from its
/// fields alone, which its shape's description tells, so no class is made from it.
class Image final : public Graphic {
public:
    enum class Fit { Stretch, Contain, Cover, Sliced, Tiled };
    /// Where a partly filled image grows from; Radial goes clockwise from the top.
    enum class Fill { Left, Right, Bottom, Top, Radial };

    void BuildMesh(CanvasMesh& mesh) override;
    bool DescribeShape(ShapeKey& key) const override;

    Shared<Sprite> sprite;
    Fit fit = Fit::Stretch;
    /// Left, top, right, bottom: the sprite's pixels that Sliced does not stretch.
    Vec4 border;
    Fill fill = Fill::Left;
    float fillAmount = 1;

    /// Clockwise from the top left corner. No corner takes more than half a side, so a large radius makes a circle.
    Vec4 radius;
    /// How far the box leans to the right, for each unit of its height.
    float skew = 0;
    /// Multiplies the colour, from top to bottom or from left to right.
    std::array<Color, 2> gradient{Color::White, Color::White};
    bool horizontalGradient = false;
    /// Inside the edge. Neither the outline nor the shadow depends on the colour.
    float outlineWidth = 0;
    Color outlineColor = Color::White;
    /// Set for an outline that changes towards the bottom, as an edge lit from above does.
    std::optional<Color> outlineBottomColor;
    /// How far a soft shadow, or in a bright colour a glow, reaches beyond the edge.
    float shadowSize = 0;
    Color shadowColor{0, 0, 0, 0.4f};
    Vec2 shadowOffset;

private:
    Rect ShownRect() const;
    /// Whether it lets nothing through anywhere in its rectangle.
    bool IsOpaque() const;
    /// Whether it lets nothing through within its rounded corners.
    bool IsOpaqueWithinCorners() const;
    Box BoxOver(const Rect& rect) const;
    void DrawRadially(CanvasMesh& mesh, const Box& box) const;
    void Draw(CanvasMesh& mesh, Box box) const;
    void DrawSliced(CanvasMesh& mesh, const Rect& rect) const;
    void DrawTiled(CanvasMesh& mesh, const Rect& rect) const;

    HALVIK_FIELDS(Image, Graphic, sprite, fit, border, fill, fillAmount, radius, skew, gradient, horizontalGradient,
                  outlineWidth, outlineColor, outlineBottomColor, shadowSize, shadowColor, shadowOffset)
};

} // namespace Engine
