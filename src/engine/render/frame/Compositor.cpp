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

/// Each draw of a camera is repeated for every strip around the pixels that the interface hides, and so is the device's
/// work on its vertices: it pays only where they are a large share of the window.
constexpr float LeastHiddenShare = 0.25f;

bool IsWorthDrawingAround(const Rect& hidden)
{
    const Vec2 window = Screen::Size();
    return hidden.Width() > 0 && hidden.Height() > 0 &&
           hidden.Width() * hidden.Height() >= LeastHiddenShare * window.x * window.y;
}

/// A picture that is not fresh holds the work of an earlier camera. Only the parts are drawn, when there are any.
void DrawScene(const Camera& camera, const Picture& picture, bool isFresh, std::span<const Rect> parts = {})
{
    const Mat4 view = camera.WorldToCamera();
    const Mat4 projection = camera.Projection();
    const bool clearsColor = isFresh || camera.clear != Camera::Clear::DepthOnly;
    const Color background = camera.target ? camera.background : camera.background.WithAlpha(1);
    Graphics::SetTarget(picture);
    Graphics::Clear(clearsColor ? std::optional{background} : std::nullopt);
    SceneView{.viewer = camera,
              .lighting = LightingFor(camera),
              .view = view,
              .projection = projection,
              .culling = camera.cullingMatrix.value_or(projection * view),
              .bend = camera.bend ? &*camera.bend : nullptr,
              .layers = camera.cullingMask,
              .hasSky = camera.clear == Camera::Clear::Sky,
              .parts = parts}
        .Draw();
    if (!camera.target)
        DebugLines::Draw();
    camera.Owner().Notify<ICameraHooks>([](ICameraHooks& hooks) { hooks.OnPostRender(); });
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
    const auto hasEffects = [](const Camera* camera) { return camera && !camera->target && CountEffects(*camera) > 0; };
    const bool isNeeded =
        Screen::RenderSize() != Screen::Size() || Gl::Capable().samples > 0 || std::ranges::any_of(cameras, hasEffects);
    return isNeeded ? RenderTexture::Temporary(Screen::RenderSize(), WithDepth) : nullptr;
}

/// The cameras of one frame, or one camera on request.
class Composition {
public:
    Composition(Cameras cameras, bool isWindowHidden, const Rect& hiddenPixels = {})
        : cameras{cameras}, isWindowHidden{isWindowHidden}, hiddenPixels{hiddenPixels}
    {
    }

    /// Answers whether anything reached the window.
    bool Render()
    {
        for (const Ref<Camera>& camera : cameras)
            if (camera)
                RenderCamera(*camera);
        if (screen)
            Graphics::Blit(screen, nullptr);
        return isScreenBegun;
    }

private:
    void RenderCamera(const Camera& camera)
    {
        if (isWindowHidden && (!camera.target || camera.isOnlyForScreen))
            return;
        camera.Owner().Notify<ICameraHooks>([](ICameraHooks& hooks) { hooks.OnPreCull(); });
        camera.Owner().Notify<ICameraHooks>([](ICameraHooks& hooks) { hooks.OnPreRender(); });
        if (camera.target)
            RenderToTexture(camera);
        else
            RenderToScreen(camera);
    }

    void RenderToScreen(const Camera& camera)
    {
        const bool isFirst = !std::exchange(isScreenBegun, true);
        if (isFirst)
            screen = BufferFor(cameras);
        // Straight into the window, where no effect reads the pixels that are then hidden.
        if (!screen && IsWorthDrawingAround(hiddenPixels)) {
            // A part with no pixels, where all are hidden, still has the window cleared.
            std::array<Rect, 4> parts{};
            const std::size_t count = PartsAround({{}, Vec2{Screen::Size()}}, hiddenPixels, parts);
            DrawScene(camera, screen, isFirst, std::span{parts.data(), std::max<std::size_t>(count, 1)});
            return;
        }
        DrawScene(camera, screen, isFirst);
        if (!screen || CountEffects(camera) == 0)
            return;
        const bool isLast = &camera == cameras.back();
        screen = ApplyEffects(camera, screen, isLast ? nullptr : RenderTexture::Temporary(screen->Size(), WithDepth));
    }

    Cameras cameras;
    bool isWindowHidden;
    Rect hiddenPixels;
    /// Where the screen's picture is so far; null is the window itself.
    Picture screen;
    bool isScreenBegun = false;
};

/// Pictures that the screen may show come before it; otherwise the depth decides.
void ListCameras(std::vector<Ref<Camera>>& list)
{
    const auto rank = [](const Camera* camera) { return std::pair{camera->target == nullptr, camera->depth}; };
    list.clear();
    for (Camera* camera : Enabled<Camera>::All())
        list.insert(std::ranges::upper_bound(list, rank(camera), {}, rank), camera);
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

void Graphics::RenderCameras(bool isWindowHidden, const Rect& hiddenPixels)
{
    if (!IsOpen())
        return;
    BeginFrame();

    static std::vector<Ref<Camera>> cameras;
    ListCameras(cameras);
    if (!cameras.empty())
        for (ReflectionProbe* probe : Enabled<ReflectionProbe>::All())
            probe->RenderDueFaces(*cameras.back());

    const bool isCovered = Composition{cameras, isWindowHidden, hiddenPixels}.Render();
    SetTarget(nullptr);
    if (!isCovered)
        Clear(Color::Black);
}

void Compositor::RenderAlone(Camera& camera)
{
    if (!Graphics::IsOpen())
        return;
    const Picture previous = Graphics::Target();
    const Ref<Camera> alone[] = {camera};
    Composition{alone, false}.Render();
    Graphics::SetTarget(previous);
}

} // namespace Engine
