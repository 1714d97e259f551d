#include "engine/canvas/Canvas.h"

#include "engine/canvas/PointerRouter.h"
#include "engine/canvas/drawing/CanvasPainter.h"
#include "engine/canvas/layout/LayoutDriver.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

#include <algorithm>

inline namespace Engine {

HALVIK_REGISTER(Canvas)
HALVIK_REGISTER(PanelGroup)
HALVIK_REGISTER(Mask)

namespace {

std::vector<Canvas*>& Enabled()
{
    static auto* canvases = new std::vector<Canvas*>;
    return *canvases;
}

} // namespace

void Canvas::DispatchInput()
{
    if (!Input::Events().empty())
        UpdateLayouts();
    for (const InputEvent& event : Input::Events())
        PointerRouter::Get().Route(event);
}

void Canvas::UpdateLayouts()
{
    for (std::size_t index = 0; index < Enabled().size(); ++index)
        Enabled()[index]->FitWindow();
    LayoutDriver::UpdateAll();
}

void Canvas::RenderAll()
{
    static auto* painter = new CanvasPainter;
    if (Graphics::IsOpen())
        painter->Draw();
}

const std::vector<Canvas*>& Canvas::InOrder()
{
    if (!std::ranges::is_sorted(Enabled(), {}, &Canvas::sortingOrder))
        std::ranges::stable_sort(Enabled(), {}, &Canvas::sortingOrder);
    return Enabled();
}

float Canvas::ScaleFactor() const
{
    const Vec2 scales = glm::max(Vec2{Screen::Size()}, 1.0f) / RootCanvas().referenceSize;
    return std::min(scales.x, scales.y);
}

void Canvas::OnEnable()
{
    Enabled().push_back(this);
    FitWindow();
}

void Canvas::OnDisable()
{
    std::erase(Enabled(), this);
}

const Canvas& Canvas::RootCanvas() const
{
    const Canvas* outer = Owner().Parent() ? Owner().Parent()->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

void Canvas::FitWindow()
{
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
    rect.SetSizeDelta(window / scale);
}

} // namespace Engine
