/*
 * Fills the parts that level cards share; the title is left to the derived card.
 */
#include "menus/modes/UiLevelCard.h"

void UiLevelCard::DisplayLevel(const LevelInfo& info, bool isSelected)
{
    durationLabel->SetFormatedText(info.duration);
    mapImage->Setup(info.mapId, info.skyId);
    // Gems take precedence: 0 gems and 50 coins show 50.
    rewardLabel->SetFormatedText(info.rewardGems > 0 ? info.rewardGems : info.rewardCoins);
    rewardGemIcon->SetActive(info.rewardGems > 0);
    rewardCoinIcon->SetActive(info.rewardCoins > 0);
    selected->SetActive(isSelected);
}
