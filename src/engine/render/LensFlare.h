#pragma once

#include "engine/render/ViewFacingRenderer.h"

inline namespace Engine {

/// A glow that faces the camera, and fades as its object's forward direction turns away from it.
class LensFlare final : public ViewFacingRenderer {
public:
    Color color = Color::White;
    float brightness = 1;
    Vec2 size{1};
    /// Seen from every side.
    bool allRound = false;

private:
    void Build(MeshDraft& draft, const SceneObject& eye) override;

    HALVIK_FIELDS(LensFlare, Renderer, color, brightness, size, allRound)
};

} // namespace Engine
