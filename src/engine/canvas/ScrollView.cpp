/*
 * Moves the content by changing its position inside the range that Range works out from the
 * viewport and the content's size. Drags and the wheel set the position directly, while LateUpdate
 * measures the velocity during a drag and lets Glide use it up afterwards. Position changes go
 * through MoveTo, which drops the axes that are not free.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/Canvas.h"

inline namespace Engine {

HALVIK_REGISTER(ScrollView)

namespace {

// Rates are per second, lengths in interface units.
constexpr float Friction = 2.5f;
constexpr float EdgeFriction = 30;
constexpr float SpringRate = 12;
constexpr float VelocitySmoothing = 20;
constexpr float SlowestGlide = 8;
constexpr float LongestPull = 220;
constexpr float WheelStep = 140;
constexpr float Negligible = 0.1f;

Vec2 Within(Vec2 position, const Rect& range)
{
    return glm::clamp(position, range.min, range.max);
}

} // namespace

Vec2 ScrollView::NormalizedPosition() const
{
    const Rect range = Range();
    // The ends are swapped because the content moves against the view: its greatest position shows
    // its lower left, which is 0.
    return {InverseLerp(range.max.x, range.min.x, Position().x), InverseLerp(range.max.y, range.min.y, Position().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    // The range depends on sizes that a pending layout may still change.
    Canvas::UpdateLayouts();
    StopMovement();
    const Rect range = Range();
    MoveTo(range.max - range.Size() * glm::clamp(position, 0.0f, 1.0f));
}

const RectTransform& ScrollView::Viewport() const
{
    // Needs a content whose parent has a rectangle.
    return *content->Owner().Parent()->AsRect();
}

/// A content smaller than the viewport rests where its pivot says.
Rect ScrollView::Range() const
{
    const Rect view = Viewport().LocalRect();
    // Taking at least the view's size keeps the least position from passing the greatest. With a
    // view from 0 to 100, a content of 300 and a pivot of 1, the range is 100 to 300.
    const Vec2 size = glm::max(content->Size() * Vec2{content->Owner().LocalScale()}, view.Size());
    const Vec2 greatest = view.min + size * content->Pivot();
    return {greatest - (size - view.Size()), greatest};
}

void ScrollView::MoveTo(Vec2 position)
{
    if (const Vec2 step = (position - Position()) * FreeAxes(); step != Vec2{})
        content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

void ScrollView::OnDisable()
{
    dragId.reset();
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& pointer)
{
    const Vec2 way = glm::abs(pointer.position - pointer.pressPosition);
    ScrollView* outer = Owner().Parent() ? Owner().Parent()->GetComponentInParent<ScrollView>() : nullptr;
    // A drag mainly along a locked axis goes to the outer view, if there is one. The router then
    // calls that view's OnBeginDrag.
    if (outer && !(way.x > way.y ? horizontal : vertical)) {
        pointer.dragTarget = outer->Owner();
    } else if (content) {
        dragId = pointer.id;
        lastPosition = Position();
        // Measured from where the finger was before this move, so the content does not jump by the
        // distance that it took to start the drag.
        grip = Position() - Viewport().ScreenToLocal(pointer.position - pointer.delta);
    }
}

void ScrollView::OnDrag(PointerEvent& pointer)
{
    if (dragId != pointer.id)
        return;
    const Vec2 wanted = Viewport().ScreenToLocal(pointer.position) + grip;
    const Vec2 allowed = Within(wanted, Range());
    const Vec2 excess = wanted - allowed;
    // The pull grows ever more slowly and stays below LongestPull: an excess of 440 shows as 110.
    MoveTo(elastic ? allowed + excess * LongestPull / (glm::abs(excess) + 2 * LongestPull) : allowed);
}

void ScrollView::OnEndDrag(PointerEvent& pointer)
{
    if (dragId == pointer.id)
        dragId.reset();
}

void ScrollView::OnWheel(Vec2 steps)
{
    if (!content)
        return;
    StopMovement();
    // Without vertical scrolling, the ordinary wheel direction moves the content sideways.
    const Vec2 way = vertical ? -steps : Vec2{steps.y - steps.x, 0};
    MoveTo(Within(Position() + way * WheelStep, Range()));
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0)
        return;
    // At 60 frames a second the velocity goes a third of the way to the latest speed each frame,
    // which evens out jerks before the release.
    if (dragId)
        velocity = Lerp(velocity, (Position() - lastPosition) / seconds, VelocitySmoothing * seconds);
    else
        Glide(seconds);
    lastPosition = Position();
    if (thumb)
        ShowThumb();
}

void ScrollView::Glide(float seconds)
{
    // A list that has only just been switched on does not know its length yet.
    if (Within(Position(), Range()) != Position())
        Canvas::UpdateLayouts();
    const Vec2 position = Position() + velocity * seconds;
    const Vec2 allowed = Within(position, Range());
    // At 60 frames a second an elastic excess of 100 shrinks to about 82 in one frame. The
    // exponential makes the decay fit frames of any length.
    Vec2 excess = (position - allowed) * (elastic ? std::exp(-SpringRate * seconds) : 0);
    for (int axis = 0; axis < 2; ++axis) {
        velocity[axis] *= std::exp(-(position[axis] == allowed[axis] ? Friction : EdgeFriction) * seconds);
        // Exponential decay never reaches zero, so small remains are cut off to let the content
        // come to rest.
        if (std::abs(velocity[axis]) < SlowestGlide)
            velocity[axis] = 0;
        if (std::abs(excess[axis]) < Negligible)
            excess[axis] = 0;
    }
    MoveTo(allowed + excess);
}

void ScrollView::ShowThumb()
{
    const int axis = vertical ? 1 : 0;
    const float hidden = Range().Size()[axis];
    thumb->SetActive(hidden > 1);
    if (hidden <= 1)
        return;
    constexpr float ShortestThumb = 0.08f;
    // A view of 100 with 300 hidden gives a thumb of a quarter of the track, which starts at 0.75
    // when scrolled to 1.
    const float seen = std::max(ShortestThumb, Viewport().Size()[axis] / (Viewport().Size()[axis] + hidden));
    Vec2 min = thumb->AnchorMin();
    Vec2 max = thumb->AnchorMax();
    min[axis] = NormalizedPosition()[axis] * (1 - seen);
    max[axis] = min[axis] + seen;
    if (min != thumb->AnchorMin() || max != thumb->AnchorMax())
        thumb->SetAnchors(min, max);
}

} // namespace Engine
