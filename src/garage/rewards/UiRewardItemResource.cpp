/*
 * Counts a label up to an amount: Setup stores the goal, and Update advances the shared progress
 * each frame until it reaches 1.
 */
#include "garage/rewards/UiRewardItemResource.h"

HALVIK_REGISTER(UiRewardItemResource)

UiRewardItemResource& UiRewardItemResource::Setup(int amount)
{
    value = amount;
    resourceLabel->SetFormatedText(0);
    return *this;
}

void UiRewardItemResource::Update()
{
    constexpr int LargestQuickAmount = 10;
    if (tlerp >= 1)
        return;
    const float seconds = value <= LargestQuickAmount ? 1 : 2;
    tlerp = Clamp01(tlerp + Time::Delta() / seconds);
    // An amount of 50 takes two seconds, so after one it shows 25.
    resourceLabel->SetFormatedText(RoundToInt(static_cast<double>(tlerp) * value));
}
