#pragma once

#include "engine/render/Renderer.h"

inline namespace Engine {

/// A band along the way that its object went while emitting, which fades with age.
class TrailRenderer final : public Renderer {
public:
    const Mesh* MeshFor(const Camera& camera) override;

    bool emitting = true;
    float life = 1;
    float width = 0.2f;
    float pointDistance = 0.5f;
    /// Over a point's life.
    Gradient color;
    /// Lies level, as a tyre mark does, and does not turn to the camera.
    bool flat = false;

private:
    HALVIK_FIELDS(TrailRenderer, Renderer, emitting, life, width, pointDistance, color, flat)
};

} // namespace Engine
