#pragma once

#include "data/story/StoryCharacter.h"
#include "data/story/StoryDialogPack.h"

/// One chapter of the story: an opponent for each of its levels, its boss, and what is said around the races.
class ChapterConfig final : public Asset {
public:
    static constexpr int LevelCount = 5;

    int Id() const { return id >= 0 ? id : IdOfName(Name()); }
    /// The opponent of a story level, which may be counted from the start of the whole story.
    Shared<StoryCharacter> GetCharacter(int level) const;

    int seed = 0;
    Shared<StoryCharacter> boss;
    Shared<StoryDialogPack> beforeRaceDialogs;
    Shared<StoryDialogPack> postRaceWinDialogs;
    Shared<StoryDialogPack> postRaceLossDialogs;
    Shared<StoryCharacter> character0;
    Shared<StoryCharacter> character1;
    Shared<StoryCharacter> character2;
    Shared<StoryCharacter> character3;
    Shared<StoryCharacter> character4;

private:
    int id = -1;
    HALVIK_FIELDS(ChapterConfig, Asset, seed, boss, beforeRaceDialogs, postRaceWinDialogs, postRaceLossDialogs,
                  character0, character1, character2, character3, character4, id)
};
