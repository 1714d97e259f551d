#pragma once

inline namespace Engine {

class Camera;

/// Takes the cameras' pictures through their image effects to their targets, and implements Graphics::RenderCameras.
///
/// The cameras of the screen draw straight into the window when they can. For an image effect, a render scale or
/// multisampling they share a buffer, which the last effect or else a copy stretches over the window.
namespace Compositor {

/// The target stays as it was.
void RenderAlone(Camera& camera);

} // namespace Compositor
} // namespace Engine
