#include "engine/render/frame/Compositor.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/frame/DebugLines.h"
#include "engine/render/frame/Enabled.h"
#include "engine/render/frame/SceneView.h"

#include <algorithm>

inline namespace Engine {
namespace {

using Picture = Shared<RenderTexture>;
using Cameras = std::span<const Ref<Camera>>;

constexpr auto WithDepth = RenderTexture::Depth::Buffer;
/// Long enough for an effect that comes and goes to find its buffers again.
constexpr int PoolFrames = 300;

int CountEffects(const Camera& camera)
{
    int count = 0;
    camera.Owner().Notify<IImageEffect>([&](const IImageEffect& effect) { count += effect.HasWork(); });
    return count;
}

/// Answers where the picture is afterwards: in the destination, or still in the source when no effect had work.
Picture ApplyEffects(const Camera& camera, Picture source, const Picture& destination)
{
    int remaining = CountEffects(camera);
    camera.Owner().Notify<IImageEffect>([&](IImageEffect& effect) {
        if (remaining == 0 || !effect.HasWork())
            return;
        Picture next = --remaining == 0 ? destination : RenderTexture::Temporary(source->Size());
        effect.OnRenderImage(source, next);
        source = std::move(next);
    });
    return source;
}

const RenderSettings& LightingFor(const Camera& camera)
{
    const auto* own = camera.GetComponent<SceneLighting>();
    return own && own->renderOnly ? own->settings : RenderSettings::Current();
}

/// A picture that is not fresh holds the work of an earlier camera.
void DrawScene(const Camera& camera, const Picture& picture, bool isFresh)
{
    SceneObject& object = camera.Owner();
    object.Notify<ICameraHooks>([](ICameraHooks& hooks) { hooks.OnPreCull(); });
    const Mat4 culling = camera.cullingMatrix.value_or(camera.Projection() * camera.WorldToCamera());
    object.Notify<ICameraHooks>([](ICameraHooks& hooks) { hooks.OnPreRender(); });

    Graphics::SetTarget(picture);
    const bool clearsColor = isFresh || camera.clear != Camera::Clear::DepthOnly;
    const Color background = camera.target ? camera.background : camera.background.WithAlpha(1);
    Graphics::Clear(clearsColor ? std::optional{background} : std::nullopt);
    SceneView{.viewer = camera,
              .lighting = LightingFor(camera),
              .view = camera.WorldToCamera(),
              .projection = camera.Projection(),
              .culling = culling,
              .layers = camera.cullingMask,
              .hasSky = camera.clear == Camera::Clear::Sky}
        .Draw();
    if (!camera.target)
        DebugLines::Draw();
    object.Notify<ICameraHooks>([](ICameraHooks& hooks) { hooks.OnPostRender(); });
    Graphics::SetDepthTesting(false);
}

void RenderToTexture(const Camera& camera)
{
    const Picture target = camera.target;
    if (CountEffects(camera) == 0) {
        DrawScene(camera, target, false);
        return;
    }
    const Picture buffer = RenderTexture::Temporary(target->Size(), WithDepth);
    DrawScene(camera, buffer, true);
    if (const Picture result = ApplyEffects(camera, buffer, target); result != target)
        Graphics::Blit(result, target);
}

Picture BufferFor(Cameras cameras)
{
    const bool hasEffects =
        std::ranges::any_of(cameras, [](Camera* camera) { return camera && CountEffects(*camera); });
    const bool isNeeded = hasEffects || Screen::RenderSize() != Screen::Size() || Gl::Capable().samples > 0;
    return isNeeded && !cameras.empty() ? RenderTexture::Temporary(Screen::RenderSize(), WithDepth) : nullptr;
}

void RenderToScreen(Cameras cameras)
{
    Picture picture = BufferFor(cameras);
    bool isFresh = true;
    for (const Ref<Camera>& camera : cameras) {
        // A hook may have destroyed it.
        if (!camera)
            continue;
        DrawScene(*camera, picture, std::exchange(isFresh, false));
        if (picture && camera && CountEffects(*camera) > 0) {
            const bool isLast = &camera == &cameras.back();
            picture =
                ApplyEffects(*camera, picture, isLast ? nullptr : RenderTexture::Temporary(picture->Size(), WithDepth));
        }
    }
    if (picture)
        Graphics::Blit(picture, nullptr);
    Graphics::SetTarget(nullptr);
    if (isFresh)
        Graphics::Clear(Color::Black);
}

/// The enabled cameras that have a target, or those that have none, in the order of their depth.
void ListCameras(std::vector<Ref<Camera>>& list, bool withTarget)
{
    list.clear();
    for (Camera* camera : Enabled<Camera>::All())
        if ((camera->target != nullptr) == withTarget)
            list.insert(std::ranges::upper_bound(list, camera->depth, {}, [](Camera* other) { return other->depth; }),
                        camera);
}

void BeginFrame()
{
    // Dragging the window's edge would otherwise leave a set of buffers behind for every size on the way.
    static Vec2i lastSize;
    const bool isResized = std::exchange(lastSize, Screen::RenderSize()) != Screen::RenderSize();
    RenderTexture::AgePool(isResized ? 0 : PoolFrames);
    Graphics::ResetStatistics();
}

} // namespace

void Graphics::RenderCameras()
{
    if (!IsOpen())
        return;
    BeginFrame();

    // Pictures that the screen may show come before it.
    static std::vector<Ref<Camera>> cameras;
    ListCameras(cameras, true);
    for (const Camera* camera : cameras)
        if (camera && camera->target)
            RenderToTexture(*camera);

    ListCameras(cameras, false);
    if (!cameras.empty())
        for (ReflectionProbe* probe : Enabled<ReflectionProbe>::All())
            probe->RenderDueFaces(*cameras.front());
    RenderToScreen(cameras);
}

void Compositor::RenderAlone(Camera& camera)
{
    if (!Graphics::IsOpen())
        return;
    const Picture previous = Graphics::Target();
    if (camera.target)
        RenderToTexture(camera);
    else
        RenderToScreen(std::array{Ref{camera}});
    Graphics::SetTarget(previous);
}

Shared<RenderTexture> Compositor::ScreenBuffer()
{
    std::vector<Ref<Camera>> cameras;
    ListCameras(cameras, false);
    return BufferFor(cameras);
}

} // namespace Engine
