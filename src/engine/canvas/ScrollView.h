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
    void OnDisable() override;
    void LateUpdate() override;
    void OnDragPossible(PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnEndDrag(PointerEvent& pointer) override;
    void OnWheel(Vec2 steps) override;

    Vec2 FreeAxes() const { return {horizontal, vertical}; }
    const RectTransform& Viewport() const;
    /// The content's least and greatest local position.
    Rect Range() const;
    Vec2 Position() const { return content->Owner().LocalPosition(); }
    void MoveTo(Vec2 position);
    void Glide(float seconds);
    void ShowThumb();

    /// Optional. Its anchors show which part of the content is seen; it is inactive while all is.
    Ref<RectTransform> thumb;

    std::optional<int> dragId;
    /// From the finger to the content's position.
    Vec2 grip;
    Vec2 lastPosition;
    HALVIK_FIELDS(ScrollView, Component, content, horizontal, vertical, elastic, thumb)
};

} // namespace Engine
