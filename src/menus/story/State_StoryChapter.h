#pragma once

#include "core/screens/GameState.h"
#include "garage/fuel/FuelSystem.h"
#include "menus/story/UiStoryChapterBoss.h"
#include "menus/story/UiStoryLevelItem.h"

/// The story's page: the chain of bosses, and the five duels of the chapter that the player has reached. The last
/// chapter repeats, ever harder.
class State_StoryChapter final : public Halvik::GameState {
public:
    /// Queues the boss's greeting, until it has been shown once.
    void DisplayBossHello(const ChapterConfig& chapter);

private:
    Task Start() override;
    void DisplayBosses(const ChapterConfig& current);
    void DisplayLevels(const ChapterConfig& chapter);
    void DisplayDifficulty();
    static void DisplayChallenge(const ChapterConfig& chapter);
    static void StartGame();

    Ref<UiStoryChapterBoss> bossTemplate;
    Ref<UiStoryLevelItem> levelTemplate;
    /// One child for each difficulty band.
    Ref<SceneObject> difficultyIndicator;
    Ref<FuelSystem> startButton;
    HALVIK_FIELDS(State_StoryChapter, GameState, bossTemplate, levelTemplate, difficultyIndicator, startButton)
};
