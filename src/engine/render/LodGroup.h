#pragma once

#include "engine/render/Renderer.h"

inline namespace Engine {

/// Draws the renderers of the first level whose height on the screen is reached, and nothing below the last.
class LodGroup final : public Component {
public:
    struct Level {
        /// As a fraction of the screen's.
        float height = 0;
        std::vector<Ref<Renderer>> renderers;
        HALVIK_RECORD(Level, height, renderers)
    };

    /// Sets size to the longest side of the renderers' meshes.
    void RecalculateBounds();
    /// For the renderer: chooses the level that this camera sees.
    void Select(const Camera& camera);

    std::vector<Level> levels;
    float size = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    HALVIK_FIELDS(LodGroup, Component, levels, size)
};

} // namespace Engine
