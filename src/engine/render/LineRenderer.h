#pragma once

#include "engine/render/Renderer.h"

inline namespace Engine {

/// A band through points in the object's coordinates, facing the camera.
class LineRenderer final : public Renderer {
public:
    const Mesh* MeshFor(const Camera& camera) override;

    std::vector<Vec3> points;
    float width = 0.1f;
    Gradient color;

private:
    HALVIK_FIELDS(LineRenderer, Renderer, points, width, color)
};

} // namespace Engine
