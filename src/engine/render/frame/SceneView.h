#pragma once

#include "engine/render/RenderSettings.h"

inline namespace Engine {

class Camera;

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
    std::uint32_t layers = ~0u;
    bool hasSky = true;
    bool usesProbes = true;
    /// Whether the picture is read as soon as the scene is drawn, as an image effect or a copy to the window reads
    /// it. Its draws are then handed to the device in parts as they are given: a device that starts drawing only what
    /// it has been handed, as a software renderer does, draws the first parts while the rest are given, rather than
    /// all of it while the reader waits. Nothing drawn changes.
    bool isReadAtOnce = false;
};

} // namespace Engine
