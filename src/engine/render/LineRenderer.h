#pragma once

#include "engine/render/ViewFacingRenderer.h"

inline namespace Engine {

/// A band through points in the object's coordinates, facing the camera.
class LineRenderer final : public ViewFacingRenderer {
public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Gradient color;

private:
    void Build(MeshDraft& draft, const SceneObject& eye) override;

    HALVIK_FIELDS(LineRenderer, Renderer, points, width, color)
};

} // namespace Engine
