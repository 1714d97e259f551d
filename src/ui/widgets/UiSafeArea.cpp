/*
 * Shifts and resizes the rectangle by set amounts at creation, if the safe area is narrower than
 * the screen. Each step reads the rectangle anew, so the three adjustments add up.
 */
#include "ui/widgets/UiSafeArea.h"

#include "engine/device/Screen.h"

HALVIK_REGISTER(UiSafeArea)

void UiSafeArea::OnCreate()
{
    if (RoundToInt(Screen::SafeArea().Width()) == Screen::Size().x)
        return;
    RectTransform& rect = *AsRect();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{position, 0});
    rect.SetSizeDelta(rect.SizeDelta() + Vec2{width, 0});
    rect.SetOffsets(rect.OffsetMin() + Vec2{margin.x, 0}, rect.OffsetMax() + Vec2{margin.y, 0});
}
