/*
 * Draws the scene around a probe into the six faces of its cube map, spread over frames where
 * needed. A request only notes that faces are owed; RenderDueFaces later draws as many as
 * TakeDueFaces allows, and nextFace carries on round the cube from call to call. Nearest picks
 * among the enabled probes that already have a picture.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/frame/Enabled.h"
#include "engine/render/frame/SceneView.h"

#include <algorithm>

inline namespace Engine {
namespace {

constexpr float NearClip = 0.3f;
constexpr int LargestSide = 1024;
// A face costs a software device the vertices of a whole scene, however few its pixels.
constexpr int LargestSoftwareSide = 64;
constexpr int SoftwareFramesPerFace = 8;

struct Face {
    Vec3 forward;
    Vec3 up;
};

// The two vertical faces need another up, since Axis::Up would be parallel to their view.
constexpr Face Faces[Gl::CubeFaces] = {{{1, 0, 0}, Axis::Up},       {{-1, 0, 0}, Axis::Up}, {{0, 1, 0}, {0, 0, -1}},
                                       {{0, -1, 0}, Axis::Forward}, {{0, 0, 1}, Axis::Up},  {{0, 0, -1}, Axis::Up}};

} // namespace

HALVIK_REGISTER(ReflectionProbe)

const ReflectionProbe* ReflectionProbe::Nearest(Vec3 point)
{
    const auto rangeOf = [&](const ReflectionProbe* probe) { return distance(probe->Owner().Position(), point); };
    const ReflectionProbe* nearest = nullptr;
    for (const ReflectionProbe* probe : Enabled<ReflectionProbe>::All())
        if (probe->picture && (!nearest || rangeOf(probe) < rangeOf(nearest)))
            nearest = probe;
    return nearest;
}

void ReflectionProbe::RequestRender()
{
    // Set rather than added, so repeated requests do not pile up beyond one full round.
    facesOwed = Gl::CubeFaces;
}

void ReflectionProbe::RenderDueFaces(const Camera& viewer)
{
    const int side = Clamp(resolution, 1, Graphics::IsSoftware() ? LargestSoftwareSide : LargestSide);
    const bool isNew = !picture || picture->Size().x != side;
    // A new picture gets all six faces at once, even on a software device, so that none stays
    // undrawn. They also settle whatever was owed before.
    if (isNew) {
        picture = Cubemap::Create(side);
        facesOwed = 0;
    }
    for (int due = isNew ? Gl::CubeFaces : TakeDueFaces(); due > 0; --due) {
        RenderFace(nextFace, viewer);
        nextFace = (nextFace + 1) % Gl::CubeFaces;
    }
}

void ReflectionProbe::OnEnable()
{
    Enabled<ReflectionProbe>::Add(*this);
    RequestRender();
}

void ReflectionProbe::OnDisable()
{
    Enabled<ReflectionProbe>::Remove(*this);
}

int ReflectionProbe::TakeDueFaces()
{
    if (mode == Mode::Realtime && refresh == Refresh::EveryFrame)
        RequestRender();
    int allowed = slicing == Slicing::AllFacesAtOnce ? Gl::CubeFaces : 1;
    if (Graphics::IsSoftware()) {
        // One call in eight may draw a face, whatever the slicing says, so a full renewal takes
        // about 48 calls.
        framesRested = (framesRested + 1) % SoftwareFramesPerFace;
        allowed = framesRested == 0 ? 1 : 0;
    }
    // With 6 owed and 1 allowed, one is drawn and 5 wait for later calls.
    const int due = std::min(facesOwed, allowed);
    facesOwed -= due;
    return due;
}

void ReflectionProbe::RenderFace(int face, const Camera& viewer)
{
    // The view is the inverse of the face's pose: the conjugate undoes a unit rotation, and the
    // position is negated and turned by it. Six square views of 90 degrees cover every direction
    // without overlap.
    const Quat undo = glm::conjugate(LookRotation(Faces[face].forward, Faces[face].up));
    const Mat4 view = Compose(undo * -Owner().Position(), undo);
    // A cube's faces are stored from the top.
    const Mat4 projection = Compose({}, {}, {1, -1, 1}) * Perspective(90, 1, NearClip, farClip);

    const auto buffer = RenderTexture::Temporary(Vec2i{picture->Size().x}, RenderTexture::Depth::Buffer);
    Graphics::SetTarget(buffer);
    Graphics::Clear(viewer.background);
    SceneView{.viewer = viewer,
              .lighting = RenderSettings::Current(),
              .view = view,
              .projection = projection,
              .culling = projection * view,
              .layers = cullingMask,
              .usesProbes = false}
        .Draw();
    // The buffer is held until the copy is done; once this function lets go of it, the pool may
    // hand it out again.
    picture->CopyFace(face, *buffer);
    Graphics::SetTarget(nullptr);
}

} // namespace Engine
