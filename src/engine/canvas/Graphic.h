#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"

inline namespace Engine {

struct CanvasVertex {
    /// In the graphic's own coordinates.
    Vec2 position;
    Vec2 uv;
    Color color = Color::White;
};

/// Where a graphic puts its triangles. The canvas applies the transform, the groups' alpha and the masks.
class CanvasMesh {
public:
    /// For the triangles that follow; null is plain white.
    void SetTexture(const Shared<Texture>& texture);
    /// The corners in order around the quad.
    void AddQuad(const std::array<CanvasVertex, 4>& corners);
    void AddTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c);
};

/// Something that the canvas draws within its object's rectangle. Fields may be changed at any time.
class Graphic : public Component {
public:
    /// Called for every frame in which the graphic is seen.
    virtual void BuildMesh(CanvasMesh& mesh) = 0;

    Color color = Color::White;
    /// Whether touches land on it.
    bool blocksInput = false;
    HALVIK_FIELDS(Graphic, Component, color, blocksInput)
};

} // namespace Engine
