#pragma once

#include "engine/render/RenderSettings.h"

#include <span>

inline namespace Engine {

class Camera;
struct Bend;

/// One look at the scene, by a camera or for one face of a probe: it culls the enabled renderers, orders what is left
/// and draws it into the present target.
struct SceneView {
    /// Leaves its matrices and light in force, for whatever is drawn on top.
    void Draw() const;

    /// What billboards face and levels of detail are chosen for.
    const Camera& viewer;
    const RenderSettings& lighting;
    Mat4 view;
    Mat4 projection;
    Mat4 culling;
    /// What bends the picture after culling, if anything; see Camera::bend.
    const Bend* bend = nullptr;
    std::uint32_t layers = ~0u;
    bool hasSky = true;
    bool usesProbes = true;
    /// The parts of the target that are drawn, in pixels from its lower left, each draw into each in turn; all of it
    /// when there are none.
    std::span<const Rect> parts;
};

} // namespace Engine
