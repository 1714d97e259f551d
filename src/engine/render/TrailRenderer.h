#pragma once

#include "engine/render/ViewFacingRenderer.h"

inline namespace Engine {

/// A band along the way that its object went while emitting, which fades with age.
class TrailRenderer final : public ViewFacingRenderer {
public:
    bool emitting = true;
    float life = 1;
    float width = 0.2f;
    float pointDistance = 0.5f;
    /// Over a point's life.
    Gradient color;
    /// Lies level, as a tyre mark does, and does not turn to the camera.
    bool flat = false;

private:
    struct Point {
        Vec3 position;
        double birth = 0;
        bool startsBand = false;
    };

    void Build(MeshDraft& draft, const SceneObject& eye) override;
    void LateUpdate() override;
    void OnDisable() override;
    void Extend();

    /// Oldest first. While it emits, the last one travels with the object.
    std::vector<Point> points;
    bool wasEmitting = false;

    HALVIK_FIELDS(TrailRenderer, Renderer, emitting, life, width, pointDistance, color, flat)
};

} // namespace Engine
