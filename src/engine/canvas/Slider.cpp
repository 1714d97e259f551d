/*
 * Turns a pointer's place along the track into a value between the limits, and shows that value by
 * moving the anchors of the fill and the handle.
 */
#include "engine/canvas/Slider.h"

inline namespace Engine {

HALVIK_REGISTER(Slider)

void Slider::SetValue(float newValue)
{
    const float oldValue = value;
    SetValueSilently(newValue);
    // Compared after clamping, so pushing further past a limit reports nothing.
    if (value != oldValue)
        onValueChanged(value);
}

void Slider::SetValueSilently(float newValue)
{
    // Rounds before it clamps, so the limits win: with a maximum of 2.5, 2.7 becomes 3 and then
    // 2.5.
    value = Clamp(wholeNumbers ? static_cast<float>(RoundToInt(newValue)) : newValue, minValue, maxValue);
    ShowValue();
}

void Slider::OnPointerDown(PointerEvent& pointer)
{
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(PointerEvent& pointer)
{
    if (!IsInteractable())
        return;
    const RectTransform* moved = handle ? handle : fill;
    // Measures in the parent, which stays still while the part moves.
    const RectTransform& track = moved ? *moved->Owner().Parent()->AsRect() : *AsRect();
    const Rect span = track.LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(span.min.x, span.max.x, track.ScreenToLocal(pointer.position).x)));
}

void Slider::ShowValue()
{
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fill)
        fill->SetAnchors({0, fill->AnchorMin().y}, {fraction, fill->AnchorMax().y});
    if (handle)
        handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

} // namespace Engine
