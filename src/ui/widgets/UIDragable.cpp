/*
 * Follows the pointer through begin, drag and end, and tells listeners of each through
 * OnStateChanged. The distance from pointer to object is kept at the start, so the object does not
 * jump under the finger.
 */
#include "ui/widgets/UIDragable.h"

namespace Halvik {

HALVIK_REGISTER(UIDragable)

void UIDragable::CancelDrag()
{
    // Only sets a flag, which the next OnDrag turns into an end. Before the first unfrozen step
    // there is no current object, and nothing happens.
    if (current)
        current->cancelDrag = true;
}

void UIDragable::OnBeginDrag(PointerEvent& pointer)
{
    offset = AsRect()->AnchoredPosition() - parentRectTransform()->ScreenToLocal(pointer.position);
    OnStateChanged(State::StartDrag);
}

void UIDragable::OnDrag(PointerEvent& pointer)
{
    if (cancelDrag) {
        pointer.dragTarget = nullptr;
        return OnEndDrag(pointer);
    }
    if (isFreezed)
        return;

    current = this;
    const Vec2 point = parentRectTransform()->ScreenToLocal(pointer.position) + offset;
    position = {Constrain(point, 0), Constrain(point, 1)};
    delta = pointer.delta;
    OnStateChanged(State::Dragging);
}

void UIDragable::OnEndDrag(PointerEvent&)
{
    current = nullptr;
    cancelDrag = false;
    OnStateChanged(State::EndDrag);
}

float UIDragable::Constrain(Vec2 point, int axis) const
{
    float value = point[axis];
    // A step of 0 leaves that axis free. With a step of 10, 26 snaps to 30; a maximum of 25 then
    // wins, since bounds are applied last.
    if (const float step = snap.threshold[axis]; snap.activated && step != 0)
        value = static_cast<float>(RoundToInt(value / step)) * step;
    return bound.activated ? Clamp(value, bound.min[axis], bound.max[axis]) : value;
}

} // namespace Halvik
