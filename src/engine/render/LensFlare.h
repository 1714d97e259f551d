#pragma once

#include "engine/render/Renderer.h"

inline namespace Engine {

/// A glow that faces the camera, and fades as its object's forward direction turns away from it.
class LensFlare final : public Renderer {
public:
    const Mesh* MeshFor(const Camera& camera) override;

    Color color = Color::White;
    float brightness = 1;
    Vec2 size{1};
    /// Seen from every side.
    bool allRound = false;

private:
    HALVIK_FIELDS(LensFlare, Renderer, color, brightness, size, allRound)
};

} // namespace Engine
