#pragma once

#include "race/modes/RaceLogic_SequentialRaces.h"

class ChapterConfig;

/// A duel of the story. A chapter has five, the last against its boss, and the opponent has a word to say after each.
class RaceLogic_Story final : public RaceLogic_SequentialRaces {
public:
    explicit RaceLogic_Story(int profileLevel);

    Shared<PlayerData> OnCreateBotData(int index, int playerScore, int playerRacerId, int playerPower) override;
    void OnFinished(bool cancelled) override;
    /// Leads on to the story's page, unless the player's journey has something new to show at home.
    void OnDisplayReward(Action nextTask) override;

    int ComputeOpponentPower(int level, int difficulty) const;
    /// The last ordinary racer of the catalogue whose stock power lies in the range, which widens until one does.
    static int SelectRacer(int minTargetPower, int maxTargetPower);

    /// What the opponent says to the result.
    std::string NextPostRaceMessage() const;
    void DisplayPostRaceStory(Action nextTask) const;

    const Shared<ChapterConfig> chapterConfig;
    const Shared<StoryCharacter> storyCharacter;

private:
    const bool isChapterFinal;
};
