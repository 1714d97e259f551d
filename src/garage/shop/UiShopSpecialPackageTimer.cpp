/*
 * Shows the offer's remaining time, held at 0, and raises onTimeout on each update that finds none
 * left.
 */
#include "garage/shop/UiShopSpecialPackageTimer.h"

HALVIK_REGISTER(UiShopSpecialPackageTimer)

void UiShopSpecialPackageTimer::UpdateTimer(int remainTime)
{
    ShowCountdown(*timerText, std::max(0, remainTime));
    if (remainTime <= 0)
        onTimeout();
}
