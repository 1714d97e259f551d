/*
 * Runs the interface's part of a frame: it fits root canvases to the window, routes input against
 * fresh layouts, and has one shared painter build and draw. Build comes before Draw, and in
 * RenderFrame also before the cameras, because it is what finds out which parts of the window the
 * interface hides.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/PointerRouter.h"
#include "engine/canvas/drawing/CanvasPainter.h"
#include "engine/canvas/layout/LayoutDriver.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/frame/Enabled.h"

#include <algorithm>

inline namespace Engine {

HALVIK_REGISTER(Canvas)
HALVIK_REGISTER(PanelGroup)
HALVIK_REGISTER(Mask)

void Canvas::DispatchInput()
{
    // Events are matched against rectangles, so these must be current first; a frame without
    // events skips the work here.
    if (!Input::Events().empty())
        UpdateLayouts();
    for (const InputEvent& event : Input::Events())
        PointerRouter::Get().Route(event);
}

void Canvas::UpdateLayouts()
{
    // Walked by index with the size read anew, so that the list may grow while FitWindow adds
    // components.
    for (std::size_t index = 0; index < Enabled<Canvas>::All().size(); ++index)
        Enabled<Canvas>::All()[index]->FitWindow();
    LayoutDriver::UpdateAll();
}

namespace {

CanvasPainter& Painter()
{
    static auto* painter = new CanvasPainter;
    return *painter;
}

} // namespace

void Canvas::RenderAll()
{
    if (!Graphics::IsOpen())
        return;
    Painter().Build();
    Painter().Draw();
}

void Canvas::WarmUp()
{
    Painter().WarmUp();
}

void Canvas::RenderFrame()
{
    if (!Graphics::IsOpen())
        return;
    Painter().Build();
    // The interface is still drawn when a camera fails.
    RunLogged([] { Graphics::RenderCameras(Painter().HidesWindow(), Painter().Hidden()); });
    Painter().Draw();
}

const std::vector<Canvas*>& Canvas::InOrder()
{
    // Sorted by insertion, which is stable and allocates nothing.
    static auto& sorted = *new std::vector<Canvas*>;
    sorted.clear();
    for (Canvas* canvas : Enabled<Canvas>::All())
        sorted.insert(std::ranges::upper_bound(sorted, canvas->sortingOrder, {}, &Canvas::sortingOrder), canvas);
    return sorted;
}

float Canvas::ScaleFactor() const
{
    // The smaller ratio wins: a 2560x1080 window with a 1920x1080 reference gives min(1.33, 1) =
    // 1. The floor of one pixel keeps the scale above zero for an empty window.
    const Vec2 scales = glm::max(Vec2{Screen::Size()}, 1.0f) / RootCanvas().referenceSize;
    return std::min(scales.x, scales.y);
}

void Canvas::OnEnable()
{
    Enabled<Canvas>::Add(*this);
    FitWindow();
}

void Canvas::OnDisable()
{
    Enabled<Canvas>::Remove(*this);
}

const Canvas& Canvas::RootCanvas() const
{
    const Canvas* outer = Owner().Parent() ? Owner().Parent()->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

void Canvas::FitWindow()
{
    // A nested canvas takes its place from the objects above it, so fitting it too would apply the
    // scale twice.
    if (&RootCanvas() != this)
        return;
    RectTransform& rect = AsRect() ? *AsRect() : Owner().AddComponent<RectTransform>();
    const Vec2 window = Screen::Size();
    const float scale = ScaleFactor();
    if (Owner().LocalScale() == Vec3{scale} && rect.SizeDelta() == window / scale)
        return;
    Owner().SetLocalScale(Vec3{scale});
    rect.SetPivot(Vec2{0.5f});
    rect.SetAnchoredPosition(window / 2.0f);
    // Units times scale give the window: 1280x720 at a scale of 2/3 becomes 1920x1080 units.
    rect.SetSizeDelta(window / scale);
}

} // namespace Engine
