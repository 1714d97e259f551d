#pragma once

#include "core/dev/Attributes.h"
#include "engine/scene/RectTransform.h"

/// Moves its rectangle out of the way, once, on a screen whose sides are partly covered.
class UiSafeArea final : public Component {
public:
    /// Added to the anchored x and to the width.
    int position = 0;
    int width = 0;
    /// Added to the left and the right offset.
    Vec2i margin;

private:
    void OnCreate() override;

    HALVIK_FIELDS(UiSafeArea, Component, position, width, margin)
    HALVIK_ATTRIBUTES({"margin", Halvik::VectorLabelsAttribute{"Left", "Right"}})
};
