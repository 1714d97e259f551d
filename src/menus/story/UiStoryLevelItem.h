#pragma once

#include "menus/modes/UiLevelCard.h"

/// One duel of a chapter. A beaten opponent is faded, and one still to come is a silhouette.
class UiStoryLevelItem final : public UiLevelCard {
public:
    UiStoryLevelItem& Setup(const StoryCharacter& character, const LevelInfo& levelInfo, int profileStory);

private:
    Ref<Image> titleImage;
    Ref<Image> characterImage;
    Color characterPrevColor{0.5f, 0.5f, 0.5f, 0.5f};
    HALVIK_FIELDS(UiStoryLevelItem, UiLevelCard, titleImage, characterImage, characterPrevColor)
};
