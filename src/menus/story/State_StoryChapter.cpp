/*
 * Builds the story page from the player's story level and leads from it into the next duel. Start
 * finds the chapter for that level, clones one item for each boss and each duel, and then queues
 * the greeting and rates the difficulty. The start button opens a dialog, and closing that by its
 * button runs StartGame, which prepares the race and launches it. The profile's level is read anew
 * at each of these steps and is not kept in the screen.
 */
#include "menus/story/State_StoryChapter.h"

#include "core/helpers/SceneObjectEx.h"
#include "core/screens/GameManager.h"
#include "core/screens/PopupQueue.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "engine/device/Preferences.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/modes/RaceSetup.h"
#include "menus/story/Popup_StoryDialog.h"
#include "race/modes/RaceLogic_Story.h"
#include "ui/widgets/UiScrollSnapItem.h"

HALVIK_REGISTER(State_StoryChapter)

namespace {

using Chapters = GlobalFactory::Chapters;

constexpr float GreetingDelay = 0.5f;
/// Long enough for the list to have been laid out.
constexpr float SnapDelay = 0.1f;

} // namespace

void State_StoryChapter::DisplayBossHello(const ChapterConfig& chapter)
{
    // The key holds the boss's name, so the greeting is remembered for each boss and not for each
    // chapter.
    const std::string key = "Story." + chapter.boss->Name() + ".FirstDialog";
    if (Preferences::GetInt(key) > 0)
        return;
    // Only over this screen: left before its turn, the greeting waits for the next visit.
    Halvik::PopupQueue::Add(GreetingDelay, Guarded(*this, [key, boss = chapter.boss] {
                                if (!Halvik::GameManager::IsCurrent<State_StoryChapter>())
                                    return;
                                // Marked as shown only here, when the popup really opens. Marking
                                // it when it is queued would lose the greeting for a player who
                                // leaves early.
                                Preferences::SetInt(key, 1);
                                gameManager()->OpenPopup<Popup_StoryDialog>()->Setup(boss, boss->FirstDialog(), {});
                            }));
}

Task State_StoryChapter::Start()
{
    const Shared<ChapterConfig> chapter = Chapters::GetByProfileLevel(Profile::StoryLevel());
    DisplayBosses(*chapter);
    DisplayLevels(*chapter);
    // A player who has not won a duel yet does not get this tutorial.
    if (Profile::StoryLevel() > 0)
        Popup_Tutorial::Display("story_open", true);
    DisplayBossHello(*chapter);
    DisplayDifficulty();
    // The handler holds the shared chapter, which keeps it alive after Start has returned.
    startButton->onClick = [chapter] { DisplayChallenge(*chapter); };
    UiShowHide::ShowAll(this);
    return {};
}

void State_StoryChapter::DisplayBosses(const ChapterConfig& current)
{
    const int count = static_cast<int>(Chapters::All().size());
    for (int index = 0; index < count; ++index) {
        const Shared<ChapterConfig> chapter = Chapters::GetByIndex(index);
        const bool isCurrent = chapter->Id() == current.Id();
        const Ref<UiStoryChapterBoss> boss = SceneObjectEx::Clone<UiStoryChapterBoss>(bossTemplate);
        // Each clone moves to the front of its siblings, so the chain runs from the last chapter
        // at the top to the first at the bottom. Of three chapters, index 2 has no link above it
        // and index 0 none below.
        boss->Setup(chapter, isCurrent, index < count - 1, index > 0).Owner().SetSiblingIndex(0);
        if (isCurrent)
            DelayCall(SnapDelay, [boss] { boss->GetComponent<UiScrollSnapItem>()->Snap(); });
    }
    // The template goes once the clones are made, so this can run only once for each screen.
    bossTemplate->DestroySceneObject();
}

void State_StoryChapter::DisplayLevels(const ChapterConfig& chapter)
{
    const int reached = Profile::StoryLevel();
    // Rounds down to the first level of the chapter. With five duels to a chapter, level 7 gives 7
    // - 2 = 5, and the loop shows levels 5 to 9.
    const int first = reached - reached % ChapterConfig::LevelCount;
    for (int level = first; level < first + ChapterConfig::LevelCount; ++level)
        SceneObjectEx::Clone<UiStoryLevelItem>(levelTemplate)
            ->Setup(*chapter.GetCharacter(level), RaceLogic_Story{level}.levelInfo, reached);
    levelTemplate->DestroySceneObject();
}

void State_StoryChapter::DisplayDifficulty()
{
    // Rates the duel that comes next, not the one last won. The opponent's power is compared with
    // the player's present one, and the resulting band selects the child to show.
    const RaceLogic_Story next{Profile::StoryLevel()};
    const int power = next.ComputeOpponentPower(next.levelInfo.level, next.levelInfo.difficulty);
    TransformEx::SetActiveChild(difficultyIndicator, RaceSetup::DifficultyBand(power, Profile::Racers::CurrentPower()));
}

void State_StoryChapter::DisplayChallenge(const ChapterConfig& chapter)
{
    const std::string message = chapter.beforeRaceDialogs->GetNewOne();
    // The race starts from the dialog's finishing action, so the player can still back out while
    // the line is shown.
    gameManager()->OpenPopup<Popup_StoryDialog>()->Setup(chapter.GetCharacter(Profile::StoryLevel()), message,
                                                         StartGame);
}

void State_StoryChapter::StartGame()
{
    // The logic is shared because the race setup receives it as well. Prepare must come before
    // Launch, which is given nothing and relies on what was prepared.
    const auto logic = std::make_shared<RaceLogic_Story>(Profile::StoryLevel());
    RaceSetup::Prepare(RaceInfo::Mode::Story, logic, RaceSetup::TrackOf(logic->levelInfo));
    RaceSetup::Launch();
}
