#pragma once

#include "engine/canvas/Graphic.h"

inline namespace Engine {

/// A sprite, or without one a box of plain colour.
class Image : public Graphic {
public:
    enum class Fit { Stretch, Contain, Cover, Sliced, Tiled };
    /// Where a partly filled image grows from; Radial goes clockwise from the top.
    enum class Fill { Left, Right, Bottom, Top, Radial };

    void BuildMesh(CanvasMesh& mesh) override;
    /// Makes the rectangle as large as the sprite.
    void SetNativeSize();

    Shared<Sprite> sprite;
    Fit fit = Fit::Stretch;
    /// Left, top, right, bottom: the sprite's pixels that Sliced does not stretch.
    Vec4 border;
    Fill fill = Fill::Left;
    float fillAmount = 1;

private:
    HALVIK_FIELDS(Image, Graphic, sprite, fit, border, fill, fillAmount)
};

} // namespace Engine
