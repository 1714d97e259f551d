/*
 * Fills one rung's card, adding title, difficulty and highlight to what DisplayLevel shows.
 */
#include "menus/modes/UiStairyRaceItem.h"

#include "engine/base/Text.h"
#include "ui/localization/LocalKit.h"

HALVIK_REGISTER(UiStairyRaceItem)

UiStairyRaceItem& UiStairyRaceItem::Setup(const LevelInfo& info, bool isSelected)
{
    constexpr int LastOwnTitle = 3;
    // Levels 0 to 2 have titles of their own and all from 3 on share one, so level 7 uses the text
    // ending in 3, with 8 put in for its number.
    const std::string key = Format("ladder_races_item_title_{0}", std::min(info.level, LastOwnTitle));
    title->SetText(Text::Replace(Halvik::Localization::LocalKit::Get(key), "{0}", std::to_string(info.level + 1)));
    difficultyLabel->SetFormatedText(info.difficulty + 1);
    DisplayLevel(info, isSelected);
    if (isSelected)
        backgroundImage->color = selectedColor;
    return *this;
}
