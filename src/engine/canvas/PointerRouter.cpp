/*
 * Turns input events into calls on the scene objects under them. Route offers an event to the
 * focused field first, then passes it to the Handle overload for its kind. Touches and keys both
 * run through Begin and End, so a key can press a point like a finger. Between the two, a Touch in
 * the map holds the pressed object and the drag target.
 */
#include "engine/canvas/PointerRouter.h"

#include "engine/canvas/InputField.h"

inline namespace Engine {
namespace {

/// In pixels.
constexpr float DragThreshold = 10;

// Climbs the parents until Notify finds a handler on an object, and gives null when it runs out of
// them.
template <class Handler>
SceneObject* NearestWith(SceneObject* object)
{
    bool isFound = false;
    if (object)
        object->Notify<Handler>([&](Handler&) { isFound = true; });
    return isFound || !object ? object : NearestWith<Handler>(object->Parent());
}

template <class Handler>
void Tell(SceneObject* object, void (Handler::*hook)(PointerEvent&), PointerEvent& pointer)
{
    if (object)
        object->Notify<Handler>([&](Handler& handler) { (handler.*hook)(pointer); });
}

/// Real touches have ids from 0 up.
int TouchIdOf(Key key)
{
    // Key 0 becomes -1 and key 5 becomes -6, so keys can share the map with fingers.
    return -1 - static_cast<int>(key);
}

} // namespace

PointerRouter& PointerRouter::Get()
{
    static auto* router = new PointerRouter;
    return *router;
}

void PointerRouter::Route(const InputEvent& event)
{
    // A field that gives up the focus on a key has still used that key.
    const auto* key = std::get_if<KeyEvent>(&event);
    // Key releases are not held back, so a touch that a key began before the field had the focus
    // still ends.
    const bool isTyped = InputField::Focused() && key && key->isDown;
    if (InputField* field = InputField::Focused())
        RunLogged([&] { field->Handle(event); });
    if (!isTyped)
        std::visit([this](const auto& which) { Handle(which); }, event);
}

void PointerRouter::Handle(const TouchEvent& event)
{
    using enum TouchEvent::Phase;
    if (event.phase == Began)
        return Begin(event.id, event.position);
    // An ending touch is moved first, so that the click test and OnEndDrag see its last position.
    if (const auto touch = touches.find(event.id); touch != touches.end() && event.phase != Cancelled)
        Move(touch->second, event.position);
    if (event.phase != Moved)
        End(event.id, event.phase == Ended);
}

void PointerRouter::Handle(const KeyEvent& event)
{
    if (!event.isDown)
        End(TouchIdOf(event.key), true);
    else if (const auto point = event.isRepeat ? std::nullopt : KeyTouch::PointOf(event.key))
        Begin(TouchIdOf(event.key), *point);
}

void PointerRouter::Handle(const WheelEvent& event)
{
    if (SceneObject* object = NearestWith<IWheelHandler>(Pointer::HitTest(event.position)))
        object->Notify<IWheelHandler>([&](IWheelHandler& handler) { handler.OnWheel(event.steps); });
}

void PointerRouter::Begin(int id, Vec2 position)
{
    // An id that begins again without an end first closes its old touch, with no click.
    End(id, false);
    SceneObject* const hit = Pointer::HitTest(position);
    Touch& touch = touches[id];
    touch = {{id, position, position, {}, NearestWith<IDragHandler>(hit)}, NearestWith<IPressHandler>(hit)};

    const Control* control = touch.pressed ? touch.pressed->GetComponent<Control>() : nullptr;
    // A press on nothing, or on a control that is not interactable, clears the selection.
    selected = control && control->IsInteractable() ? touch.pressed : nullptr;
    Tell(touch.pressed, &IPressHandler::OnPointerDown, touch.pointer);
    Tell(touch.pointer.dragTarget, &IDragHandler::OnDragPossible, touch.pointer);
}

void PointerRouter::Move(Touch& touch, Vec2 position)
{
    PointerEvent& pointer = touch.pointer;
    // The exchange stores the new position and yields the old: from (10, 5) to (14, 5) the delta
    // is (4, 0).
    pointer.delta = position - std::exchange(pointer.position, position);
    if (!pointer.dragTarget || pointer.delta == Vec2{})
        return;
    if (!touch.isDragging && distance(position, pointer.pressPosition) >= DragThreshold)
        BeginDrag(touch);
    if (touch.isDragging)
        Tell(pointer.dragTarget, &IDragHandler::OnDrag, pointer);
}

void PointerRouter::BeginDrag(Touch& touch)
{
    touch.isDragging = true;
    // OnBeginDrag may put another object in dragTarget, as ScrollView does for its outer view.
    // That one is then told too, until the target stays the same, so handlers must not pass a drag
    // back and forth.
    for (SceneObject* told = nullptr; told != touch.pointer.dragTarget;) {
        told = touch.pointer.dragTarget;
        Tell(told, &IDragHandler::OnBeginDrag, touch.pointer);
    }
    // Once another object takes the drag, the pressed one is let go and forgotten, so End gives it
    // neither a second OnPointerUp nor a click.
    if (touch.pressed.Get() != touch.pointer.dragTarget.Get())
        Tell(std::exchange(touch.pressed, nullptr), &IPressHandler::OnPointerUp, touch.pointer);
}

void PointerRouter::End(int id, bool mayClick)
{
    // The touch leaves the map before any handler runs, so a handler that begins the same id again
    // cannot disturb this one.
    const auto ended = touches.extract(id);
    if (!ended)
        return;
    Touch& touch = ended.mapped();
    Tell(touch.pressed, &IPressHandler::OnPointerUp, touch.pointer);
    if (mayClick && NearestWith<IPressHandler>(Pointer::HitTest(touch.pointer.position)) == touch.pressed)
        Tell(touch.pressed, &IPressHandler::OnClick, touch.pointer);
    if (touch.isDragging)
        Tell(touch.pointer.dragTarget, &IDragHandler::OnEndDrag, touch.pointer);
}

} // namespace Engine
