#pragma once

#include "engine/canvas/drawing/CanvasMesh.h"

inline namespace Engine {

/// A rounded, skewed rectangle, drawn as rings of triangles that follow its edge. The outermost ring is one pixel wide
/// and fades to nothing, which smooths the edge at no cost to the fragment shader.
struct Box {
    /// A value that changes evenly over the plane.
    template <class Value>
    struct Ramp {
        Value At(Vec2 point) const { return atOrigin + alongX * point.x + alongY * point.y; }

        Value atOrigin;
        Value alongX;
        Value alongY;
    };

    /// From the top of the area to its bottom, or from left to right.
    static Ramp<Color> Gradient(const Rect& area, Color from, Color to, bool isHorizontal = false);
    static Ramp<Vec2> Mapping(const Rect& area, const Rect& uv);

    /// The fill and the outline, with the mesh's present texture.
    void Draw(CanvasMesh& mesh) const;
    /// Only outside the box, so that it darkens no translucent fill.
    void DrawShadow(CanvasMesh& mesh, float size, Color color, Vec2 offset) const;

    Rect rect;
    /// Clockwise from the top left corner.
    Vec4 radius;
    float skew = 0;
    Ramp<Vec2> uv;
    /// None leaves the inside empty.
    std::optional<Ramp<Color>> fill;
    float outlineWidth = 0;
    Ramp<Color> outline;
};

} // namespace Engine
