#pragma once

#include "engine/canvas/layout/LayoutDriver.h"

inline namespace Engine {

/// Sizes its rectangle, around the pivot, to the layout group or else the label on the same object. A label with
/// best fit takes no more width than its row has left.
class SizeFitter final : public LayoutDriver {
public:
    bool Fits(int axis) const { return IsEnabled() && (axis == 0 ? width : height); }

    bool width = false;
    bool height = false;
    Vec2 minSize;
    /// 0 is no limit. A label with best fit shrinks its text from there on.
    Vec2 maxSize;

private:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    void Fit() override;
    float Limit(int axis) const { return maxSize[axis] > 0 ? maxSize[axis] : Unlimited; }
    float Preferred(int axis) const;
    float WidthLeftInRow() const;

    HALVIK_FIELDS(SizeFitter, Component, width, height, minSize, maxSize)
};

} // namespace Engine
