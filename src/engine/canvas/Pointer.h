#pragma once

#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"

inline namespace Engine {

/// One touch as the interface sees it. Positions are window pixels; see RectTransform::ScreenToLocal.
struct PointerEvent {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event of this touch.
    Vec2 delta;
    /// A drag handler clears this to hear no more of the drag, not even its end.
    Ref<SceneObject> dragTarget;
};

// A touch lands on the topmost graphic that blocks input, and goes to the nearest object, from there upwards, that has
// an enabled component with the interface.

class IPressHandler {
public:
    virtual void OnPointerDown(PointerEvent&) {}
    /// Wherever the touch ends; also when it is cancelled, or turns into a drag of another object.
    virtual void OnPointerUp(PointerEvent&) {}
    /// After OnPointerUp, when the touch ended on the object that it pressed.
    virtual void OnClick(PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IDragHandler {
public:
    /// A touch landed that may yet become a drag.
    virtual void OnDragPossible(PointerEvent&) {}
    /// May pass the drag on, by naming another object as the pointer's drag target.
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(Vec2 steps) = 0;

protected:
    ~IWheelHandler() = default;
};

namespace Pointer {

/// The object of the topmost graphic that blocks input at the point.
SceneObject* HitTest(Vec2 position);
/// The control that was pressed last; none after a press anywhere else.
SceneObject* Selected();

} // namespace Pointer

/// Lets keys stand in for fingers on this rectangle: a key touches its point for as long as it is held, through the
/// same path as a finger, so a covered or disabled control does not react. Keys do nothing while text is typed.
class KeyTouch final : public Component {
public:
    struct Binding {
        std::vector<Key> keys;
        /// As a fraction of the rectangle.
        Vec2 point{0.5f};
        HALVIK_RECORD(Binding, keys, point)
    };

    std::vector<Binding> bindings;

    /// Where the key touches now: a bound point that nothing covers, of the rectangle that was enabled last.
    static std::optional<Vec2> PointOf(Key key);

private:
    void OnEnable() override;
    void OnDisable() override;

    HALVIK_FIELDS(KeyTouch, Component, bindings)
};

} // namespace Engine
