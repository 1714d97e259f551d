#pragma once

#include "engine/canvas/drawing/CanvasMesh.h"
#include "engine/scene/RectTransform.h"

inline namespace Engine {

/// Something that the canvas draws within its object's rectangle. Fields may be changed at any time.
class Graphic : public Component {
public:
    /// Called for every frame in which the graphic is seen, unless it describes its shape.
    virtual void BuildMesh(CanvasMesh& mesh) = 0;
    /// Adds to the key everything but its object's transform and rectangle, and what it inherits from the objects above
    /// it, that shapes what BuildMesh adds. A graphic that does is built again only when the key changes; in other
    /// frames the canvas adds what it built last. One that cannot tell answers false, and is built every frame.
    virtual bool DescribeShape(ShapeKey&) const { return false; }

    Color color = Color::White;
    /// Whether touches land on it.
    bool blocksInput = false;
    HALVIK_FIELDS(Graphic, Component, color, blocksInput)

private:
    friend class CanvasPainter;
    CanvasMesh::Recording recording;
};

} // namespace Engine
