/*
 * Finds which object lies under a point of the window, and where a held key should touch. HitTest
 * walks the canvases from last to first and each tree from its last child, so what is found first
 * lies on top. PointOf puts its candidate points through the same test.
 */
#include "engine/canvas/Pointer.h"

#include "engine/canvas/CanvasParts.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/render/frame/Enabled.h"

#include <algorithm>

inline namespace Engine {

HALVIK_REGISTER(KeyTouch)

namespace {

bool LetsTouchesThrough(const SceneObject& object)
{
    // One group that does not block input, here or on any ancestor, is enough. HitWithin looks
    // only downwards, so HitTest asks this of each canvas first.
    const PanelGroup* group = CanvasParts{object}.group;
    return (group && !group->blocksInput) || (object.Parent() && LetsTouchesThrough(*object.Parent()));
}

/// The upright box rules out what is scaled to nothing, for which every point is the origin.
bool Covers(const RectTransform& rect, Vec2 position)
{
    // The second test rejects the corners of the upright box that a rotated rectangle leaves
    // empty.
    return rect.ScreenRect().Contains(position) && rect.LocalRect().Contains(rect.ScreenToLocal(position));
}

SceneObject* HitWithin(SceneObject& object, Vec2 position, bool isCanvas)
{
    const CanvasParts parts{object};
    // A nested canvas is skipped because HitTest visits it in its own turn. A mask rules out its
    // children as well, even those that reach beyond it.
    if ((parts.canvas && !isCanvas) || (parts.group && !parts.group->blocksInput) ||
        (parts.masks && parts.rect && !parts.rect->ScreenRect().Contains(position)))
        return nullptr;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child)
        if (SceneObject* hit = (*child)->IsActiveSelf() ? HitWithin(**child, position, false) : nullptr)
            return hit;
    // The object itself comes last, since its children lie over it.
    return parts.catchesTouches && parts.rect && Covers(*parts.rect, position) ? &object : nullptr;
}

} // namespace

SceneObject* Pointer::HitTest(Vec2 position)
{
    const std::vector<Canvas*>& canvases = Canvas::InOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (SceneObject& root = (*canvas)->Owner(); !LetsTouchesThrough(root))
            if (SceneObject* hit = HitWithin(root, position, true))
                return hit;
    return nullptr;
}

SceneObject* Pointer::Selected()
{
    return PointerRouter::Get().Selected();
}

std::optional<Vec2> KeyTouch::PointOf(Key key)
{
    const std::vector<KeyTouch*>& all = Enabled<KeyTouch>::All();
    for (auto keys = all.rbegin(); keys != all.rend(); ++keys) {
        const SceneObject& owner = (*keys)->Owner();
        for (const Binding& binding : (*keys)->bindings) {
            if (!owner.AsRect() || std::ranges::count(binding.keys, key) == 0)
                continue;
            const Rect rect = owner.AsRect()->LocalRect();
            const Vec2 point = owner.TransformPoint({rect.min + rect.Size() * binding.point, 0});
            // A hit on a child of the rectangle counts too. If something else covers the point,
            // the search goes on with the next binding, then with rectangles enabled earlier.
            if (const SceneObject* hit = Pointer::HitTest(point); hit && hit->IsWithin(owner))
                return point;
        }
    }
    return std::nullopt;
}

void KeyTouch::OnEnable()
{
    Enabled<KeyTouch>::Add(*this);
}

void KeyTouch::OnDisable()
{
    Enabled<KeyTouch>::Remove(*this);
}

} // namespace Engine
