#pragma once

#include "engine/canvas/Pointer.h"

inline namespace Engine {

/// Moves its content within the content's parent, by dragging, inertia and the wheel. Touches land on its whole
/// rectangle. It clips nothing by itself: see Mask.
class ScrollView final : public Component, public IDragHandler, public IWheelHandler {
public:
    /// (0, 0) shows the content's lower left, (1, 1) its upper right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { velocity = {}; }

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// Whether a drag may pull past the ends and spring back.
    bool elastic = true;
    /// Units a second.
    Vec2 velocity;

private:
    HALVIK_FIELDS(ScrollView, Component, content, horizontal, vertical, elastic)
};

} // namespace Engine
