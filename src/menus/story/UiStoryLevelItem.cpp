/*
 * Colours a duel's card by its place relative to the player's progress: beaten, current or still
 * to come. The shared part of the card is left to DisplayLevel.
 */
#include "menus/story/UiStoryLevelItem.h"

#include "data/story/ChapterConfig.h"

HALVIK_REGISTER(UiStoryLevelItem)

UiStoryLevelItem& UiStoryLevelItem::Setup(const StoryCharacter& character, const LevelInfo& levelInfo, int profileStory)
{
    // Both numbers are reduced to a place within the chapter, so they must belong to the same one.
    // With five duels, level 7 is place 2, and a player at level 6 stands at place 1, so that card
    // is still dark.
    const int position = levelInfo.level % ChapterConfig::LevelCount;
    const int current = profileStory % ChapterConfig::LevelCount;
    const bool isCurrent = position == current;

    titleImage->color = isCurrent ? Color::White : Color::Black;
    title->SetColor(isCurrent ? Color::Black : Color::White);
    title->SetText(character.NickName());
    characterImage->sprite = character.cardBody;
    if (position < current)
        characterImage->color = characterPrevColor;
    else
        characterImage->color = isCurrent ? Color::White : Color::Black;
    DisplayLevel(levelInfo, isCurrent);
    return *this;
}
