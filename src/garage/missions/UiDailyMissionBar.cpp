/*
 * Draws one counter against its target as a fill and a text.
 */
#include "garage/missions/UiDailyMissionBar.h"

#include "core/helpers/ImageEx.h"

HALVIK_REGISTER(UiDailyMissionBar)

UiDailyMissionBar& UiDailyMissionBar::Setup(int currentValue, int maxValue)
{
    SetActive(maxValue > 0);
    if (maxValue > 0) {
        ImageEx::SetFillAmount(progress, currentValue, maxValue);
        // A count of 7 towards 5 shows as 5.
        progressLabel->SetFormatedText(Clamp(currentValue, 0, maxValue), maxValue);
    }
    return *this;
}
