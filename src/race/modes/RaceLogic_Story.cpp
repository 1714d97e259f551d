/*
 * Runs a story duel and the conversation after it. The constructor fixes chapter, opponent and
 * boss status from the given level, so they still fit the race just driven once a win has raised
 * the stored level. After the reward, the dialog opens and the follow-up task decides between
 * staying at home and opening the chapter page.
 */
#include "race/modes/RaceLogic_Story.h"

#include "core/helpers/CoreEx.h"
#include "core/screens/GameManager.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "menus/story/Popup_StoryDialog.h"
#include "menus/story/State_StoryChapter.h"

#include <ranges>

namespace {

constexpr int BaseDuration = 50;

// A journey entry for the current tutorial step keeps the player at home; otherwise the story page
// opens.
void CheckJourney()
{
    const int step = Profile::Tutorials();
    Log::Info("[RaceLogic] [Story] Check journey for {}...", step);
    if (CoreEx::Contains(GlobalConfig::RemoteConfig().journey.All(), step))
        return Log::Info("[RaceLogic] [Story] a journey found for {}, staying in home.", step);
    Log::Info("[RaceLogic] [Story] No journey found for {}, opening story page.", step);
    Base::gameManager()->OpenState<State_StoryChapter>();
}

} // namespace

// Members are initialized in the order of their declaration, so chapterConfig must stay declared
// before storyCharacter, which is taken from it. With five levels to a chapter, level 9 leaves 4
// and is a final, while level 10 leaves 0 and opens the next chapter.
RaceLogic_Story::RaceLogic_Story(int profileLevel)
    : RaceLogic_SequentialRaces{profileLevel, GlobalConfig::RemoteConfig().storyRaces, BaseDuration},
      chapterConfig{GlobalFactory::Chapters::GetByProfileLevel(profileLevel)},
      storyCharacter{chapterConfig->GetCharacter(profileLevel)},
      isChapterFinal{profileLevel % ChapterConfig::LevelCount == ChapterConfig::LevelCount - 1}
{
}

Shared<PlayerData> RaceLogic_Story::OnCreateBotData(int, int playerScore, int, int)
{
    constexpr int Tolerance = 20;
    const Standing standing = DrawStandingNear(playerScore, randomer);
    const int power = ComputeOpponentPower(levelInfo.level, levelInfo.difficulty);
    const int racerId = SelectRacer(power - Tolerance, power + Tolerance);
    // Passing the level's generator ties the car's random parts to the seed as well.
    return CreateCharacterData(*storyCharacter, standing,
                               *RacerFactory::Racer::CreateRandomRacerProfile(racerId, power, &randomer));
}

void RaceLogic_Story::OnFinished(bool cancelled)
{
    if (cancelled)
        return;
    // The stored level moves on, but levelInfo doesn't, so SettleLevel pays for the level that was
    // raced.
    if (RaceInfo::Player->stats.IsWinner())
        Profile::SetStoryLevel(Profile::StoryLevel() + 1);
    SettleLevel();
}

void RaceLogic_Story::OnDisplayReward(Action nextTask)
{
    // The caller's task is wrapped, not replaced: it runs first if there is one, and the journey
    // check follows, so the story page opens after the caller's work.
    RaceLogic::OnDisplayReward([nextTask = std::move(nextTask)] {
        CoreEx::SafeInvoke(nextTask);
        CheckJourney();
    });
    // The dialog gets an empty task because the follow-up already travels with the base's reward
    // display.
    DisplayPostRaceStory({});
}

// With a base of 500 and ratios of 20 and 100, level 2 of difficulty 1 gives 500 + 40 + 100 = 640.
int RaceLogic_Story::ComputeOpponentPower(int level, int difficulty) const
{
    const auto& config = remoteConfig.storyRaces;
    return config.powerBase + level * config.powerLevelRatio + difficulty * config.powerDifficultyRatio;
}

// Takes the first match from the end of the catalogue, not the closest in power. A range of 980 to
// 1020 without a match becomes 960 to 1070, then 940 to 1120. The loop ends only on a match, so
// the catalogue must hold at least one racer that passes IsNotHugeRacers.
int RaceLogic_Story::SelectRacer(int minTargetPower, int maxTargetPower)
{
    constexpr int WidenDown = 20;
    constexpr int WidenUp = 50;
    for (;; minTargetPower -= WidenDown, maxTargetPower += WidenUp)
        for (const auto& racer : RacerFactory::Racer::All() | std::views::reverse)
            if (RacerFactory::Racer::IsNotHugeRacers(racer->Id()) && racer->MinPower() >= minTargetPower &&
                racer->MinPower() <= maxTargetPower)
                return racer->Id();
}

std::string RaceLogic_Story::NextPostRaceMessage() const
{
    if (!RaceInfo::Player->stats.IsWinner())
        return chapterConfig->postRaceLossDialogs->GetNewOne();
    // The boss has his own closing line, spoken only when he is beaten; a lost final draws from
    // the chapter's ordinary loss dialogs.
    return isChapterFinal ? storyCharacter->FinalDialog() : chapterConfig->postRaceWinDialogs->GetNewOne();
}

void RaceLogic_Story::DisplayPostRaceStory(Action nextTask) const
{
    Base::gameManager()->OpenPopup<Popup_StoryDialog>()->Setup(storyCharacter, NextPostRaceMessage(),
                                                               std::move(nextTask));
}
