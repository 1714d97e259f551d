#pragma once

#include "core/screens/Base.h"
#include "engine/canvas/Pointer.h"

namespace Halvik {

/// Turns a drag into an anchored position, snapped and bounded. It does not move itself: a listener applies Position.
/// One of these is dragged at a time.
class UIDragable final : public Base, public IDragHandler {
public:
    enum class State { StartDrag, Dragging, EndDrag };

    struct Snap {
        bool activated = false;
        Vec2 threshold{1};
        HALVIK_RECORD(Snap, activated, threshold)
    };

    struct Bound {
        bool activated = false;
        Vec2 min;
        Vec2 max;
        HALVIK_RECORD(Bound, activated, min, max)
    };

    /// Ends the drag in progress at its next step.
    static void CancelDrag();

    bool IsDragging() const { return current == this; }
    bool IsFreezed() const { return isFreezed; }
    void SetFreezed(bool value) { isFreezed = value; }
    Vec2 Position() const { return position; }
    /// The pointer's last step, in pixels.
    Vec2 Delta() const { return delta; }

    void OnBeginDrag(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnEndDrag(PointerEvent& pointer) override;

    Event<State> OnStateChanged;
    Snap snap;
    Bound bound;

private:
    float Constrain(Vec2 point, int axis) const;

    static inline Ref<UIDragable> current;

    bool cancelDrag = false;
    bool isFreezed = false;
    Vec2 offset;
    Vec2 position;
    Vec2 delta;
    HALVIK_FIELDS(UIDragable, Base, snap, bound)
};

} // namespace Halvik
