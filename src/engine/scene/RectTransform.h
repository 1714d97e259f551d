#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {

/// Makes its object an interface rectangle, placed within its parent's rectangle, y up.
///
/// The two anchors mark a box in the parent, as fractions. The rectangle is larger than that box by the size delta, and
/// its pivot, which is the object's origin, lies at the anchored position from the same fraction of the box. Changes
/// reach the children at once. Under a canvas, world coordinates are screen pixels.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);

    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// These three keep the anchors.
    void SetSize(Vec2 value);
    void SetWidth(float value) { SetSize({value, size.y}); }
    void SetHeight(float value) { SetSize({size.x, value}); }

    /// The lower left and upper right corners, from the anchors' corners.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In the object's own coordinates.
    Rect LocalRect() const { return {-size * pivot, size * (1.0f - pivot)}; }
    /// The upright box around the four corners.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 point) const { return Owner().InverseTransformPoint({point, 0}); }

    /// Changes whenever any rectangle is resized, re-parented, reordered or switched on or off, so that layouts know
    /// when to look again.
    static std::uint32_t LayoutVersion() { return layoutVersion; }

private:
    friend class SceneObject;
    friend class World;

    Rect AnchorBox() const;
    void Place();

    static inline std::uint32_t layoutVersion = 0;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100};
    Vec2 size;
    HALVIK_FIELDS(RectTransform, Component, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta)
};

} // namespace Engine
