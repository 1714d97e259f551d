/*
 * Picks a chapter's opponent for a level.
 */
#include "data/story/ChapterConfig.h"

HALVIK_REGISTER(ChapterConfig)

Shared<StoryCharacter> ChapterConfig::GetCharacter(int level) const
{
    const std::array characters{character0, character1, character2, character3, character4};
    // Level 7 gives index 2. A negative remainder, as for level -1, gives null.
    const int index = level % LevelCount;
    return index < 0 ? nullptr : characters[index];
}
