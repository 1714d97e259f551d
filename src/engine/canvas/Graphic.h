#pragma once

#include "engine/canvas/drawing/CanvasMesh.h"
#include "engine/scene/RectTransform.h"

inline namespace Engine {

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
