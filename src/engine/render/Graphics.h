#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <optional>
#include <span>

inline namespace Engine {

/// Direct drawing, and the renderer's part in the frame. Everything here does nothing while the game runs headless.
namespace Graphics {

/// Tests choose Hardware to run on a software device what otherwise only real ones do.
enum class Profile { Detect, Hardware };

/// Needs the window's OpenGL ES 3.0 context to be current.
void Open(Profile profile = Profile::Detect);
/// Assets that outlive this are released without touching the device.
void Close();
bool IsOpen();
/// Whether the device is a processor pretending, on which multisampling and anisotropy cost too much.
bool IsSoftware();

/// Renders every enabled camera, at Screen::RenderSize, and leaves the window as the target for the canvas. When what
/// is drawn next will hide the whole window, the cameras that draw into it are skipped and it is only cleared. When it
/// will hide a large part of it, cameras that draw straight into the window leave those pixels as cleared.
void RenderCameras(bool isWindowHidden = false, const Rect& hiddenPixels = {});
/// Compiles and uploads what the objects of the scene need, inactive ones too, so that no later frame has to.
void WarmUp();
/// The same for one pass of one material with its present keywords.
void WarmUp(const Material& material, int pass = 0);

/// Null is the window.
Shared<RenderTexture> Target();
/// Ends any scissor.
void SetTarget(Shared<RenderTexture> target);
/// Confines drawing to these pixels of the target, counted from its lower left.
void SetScissor(const std::optional<Rect>& pixels);
/// Draws into each part of the target in turn, under its scissor, and ends the scissor; draws once without one where
/// there are no parts.
template <class Drawing>
void DrawInParts(std::span<const Rect> parts, Drawing draw)
{
    for (const Rect& part : parts) {
        SetScissor(part);
        draw();
    }
    if (parts.empty())
        draw();
    else
        SetScissor(std::nullopt);
}
/// Clears the target's depth, and its colour when one is given.
void Clear(const std::optional<Color>& color);
/// Off except while a camera draws.
void SetDepthTesting(bool isOn);
void SetViewProjection(const Mat4& view, const Mat4& projection);
/// A main texture stands in for the material's "_MainTex".
void Draw(const Mesh& mesh, const Material& material, const Mat4& model = {}, int part = 0,
          const Texture* mainTexture = nullptr);
/// The passes of a shader in RenderQueue::SeeThrough.
inline constexpr int SeeThroughColorPass = 0, SeeThroughDepthPass = 1;
/// One of the two draws of a material in RenderQueue::SeeThrough: into depth alone, or blended by its alpha where the
/// depth is its own.
void DrawSeeThrough(const Mesh& mesh, const Material& material, const Mat4& model, int part, int pass);
/// Each two points are one line.
void DrawLines(std::span<const Vec3> points, Color color, const Material& material);
/// Covers the destination, giving the material the source as "_MainTex"; without a material it copies. aPosition is in
/// clip space and aUv runs from 0 to 1. The destination stays the target.
void Blit(const Shared<Texture>& source, const Shared<RenderTexture>& destination, const Material* material = nullptr,
          int pass = 0);
/// What has been drawn to the window so far in this frame; complete at EndOfFrame.
Pixels ReadScreen();
/// What the function draws to the window, which is left as it is. Screen::Size may exceed the window's for this.
Pixels Capture(void (*drawFrame)());

/// After the window is shown: keeps the device from falling more than two frames behind.
void EndFrame();

/// A line in the world, seen in this frame only.
void DebugLine(Vec3 from, Vec3 to, Color color);

struct Statistics {
    int draws = 0;
    int triangles = 0;
    /// Textures, buffers and frame buffers that exist on the device.
    int deviceObjects = 0;
};

/// Draws and triangles count from the last RenderCameras.
Statistics FrameStatistics();
void ResetStatistics();

/// For measuring the passes of a frame: told whenever drawing turns to a target (null is the window), before it does.
/// Null stops it. Nothing in the game sets one.
using PassObserver = void (*)(const RenderTexture* target);
void ObservePasses(PassObserver observer);
/// Hands the commands given so far to the device, without waiting for them.
void Flush();
/// Waits until the device has drawn everything asked of it so far, which stalls the frame: for measuring only.
void Finish();

} // namespace Graphics
} // namespace Engine
