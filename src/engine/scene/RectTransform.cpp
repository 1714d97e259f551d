/*
 * Derives an interface rectangle's local position and size from its anchors, pivot, anchored
 * position and size delta. The setters store their values and end in Place, which carries a change
 * of size down to the child rectangles.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/World.h"

inline namespace Engine {

HALVIK_REGISTER(RectTransform)

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 value)
{
    pivot = value;
    Place();
    // A new pivot shifts this rectangle's local frame without resizing it, so Place alone would
    // not reach the children.
    for (const SceneObject* child : Owner().Children())
        if (child->rect)
            child->rect->Place();
}

void RectTransform::SetAnchoredPosition(Vec2 value)
{
    anchoredPosition = value;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    sizeDelta = value;
    Place();
}

void RectTransform::SetSize(Vec2 value)
{
    if (value != size)
        SetSizeDelta(value - AnchorBox().Size());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    sizeDelta = max - min;
    // Inverts OffsetMin: offsets 10 and 40 with pivot 0.5 give a delta of 30 and a position of 25.
    anchoredPosition = min + sizeDelta * pivot;
    Place();
}

Rect RectTransform::ScreenRect() const
{
    const Bounds box = Bounds{{LocalRect().Center(), 0}, {size * 0.5f, 0}}.Transformed(Owner().LocalToWorld());
    return {box.Min(), box.Max()};
}

Rect RectTransform::AnchorBox() const
{
    const SceneObject* parent = Owner().Parent();
    const Rect frame = parent && parent->rect ? parent->rect->LocalRect() : Rect{};
    return {frame.min + frame.Size() * anchorMin, frame.min + frame.Size() * anchorMax};
}

void RectTransform::Place()
{
    SceneObject& object = Owner();
    const Rect box = AnchorBox();
    // With an anchor box from -50 to 50, pivot 0.5 and anchored position 10, x becomes 10; a delta
    // of 30 makes the width 130.
    object.localPosition = {box.min + box.Size() * pivot + anchoredPosition, object.localPosition.z};
    object.MarkMoved();

    const Vec2 newSize = box.Size() + sizeDelta;
    if (std::exchange(size, newSize) == newSize)
        return;
    ++layoutVersion;
    // Counts by index because a child's OnRectChanged hook may alter this list during the loop.
    for (std::size_t index = 0; index < object.children.size(); ++index)
        if (RectTransform* child = object.children[index]->rect)
            child->Place();
    World::Get().Report(object, &Component::OnRectChanged);
}

} // namespace Engine
