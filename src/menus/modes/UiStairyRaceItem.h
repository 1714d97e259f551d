/*
 * Declares the ladder's card, built on the shared level card.
 */
#pragma once

#include "menus/modes/UiLevelCard.h"

/// One rung of the ladder.
class UiStairyRaceItem final : public UiLevelCard {
public:
    UiStairyRaceItem& Setup(const LevelInfo& info, bool isSelected);

private:
    Ref<Image> backgroundImage;
    Ref<LocalText> difficultyLabel;
    // Applied to the selected rung alone; the others keep the template's colour.
    Color selectedColor{1, 0.92156863f, 0.015686275f, 1};
    HALVIK_FIELDS(UiStairyRaceItem, UiLevelCard, backgroundImage, difficultyLabel, selectedColor)
};
