#pragma once

#include "engine/canvas/Control.h"

inline namespace Engine {

/// A value chosen by dragging from left to right.
class Slider final : public Control, public IDragHandler {
public:
    float Value() const { return value; }
    /// Clamps, and reports a change.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

private:
    void OnEnable() override { ShowValue(); }
    void OnPointerDown(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void ShowValue();

    float value = 0;
    /// Each is moved within its parent by its anchors.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    HALVIK_FIELDS(Slider, Control, minValue, maxValue, wholeNumbers, value, fill, handle)
};

} // namespace Engine
