#pragma once

#include "engine/scene/RectTransform.h"

inline namespace Engine {

class Label;

/// The base of the components that size or place rectangles. They all run again, until nothing moves, in a frame in
/// which a rectangle, the hierarchy or a measured text changed; in any other frame they cost next to nothing.
class LayoutDriver : public Component {
public:
    static void UpdateAll();
    /// For code that has changed a field of a layout component.
    static void Invalidate();

protected:
    /// The label's preferred width or height, which is watched from now on.
    static float Measure(const Label& label, int axis);
    /// Ignores a difference that is only rounding, so that layouts come to rest.
    static void Resize(RectTransform& rect, Vec2 size);

private:
    void OnEnable() final;
    void OnDisable() final;

    /// Runs children first.
    virtual void Fit() {}
    /// Runs parents first.
    virtual void Arrange() {}
};

} // namespace Engine
