/*
 * Checks the story's catalogue data and its screens: the texts and characters of each chapter, the
 * boss's greeting, the boss facts, the books and two screens opened directly. The story level set
 * in the profile decides what the chapter page shows, so tests that depend on it set it before
 * opening the page.
 */
#include "data/config/GlobalFactory.h"
#include "engine/canvas/Label.h"
#include "menus/modes/ModesGame.h"
#include "menus/story/Popup_StoryBossInfo.h"
#include "menus/story/Popup_StoryDialog.h"
#include "menus/story/State_GoToLevel.h"
#include "menus/story/State_Levels.h"
#include "menus/story/State_Story.h"
#include "menus/story/State_StoryChapter.h"
#include "ui/localization/TextTyper.h"

namespace {

using StoryScreens = ModesGame;
namespace LocalKit = Halvik::Localization::LocalKit;

TEST_F(StoryScreens, EveryChapterEndsWithItsBossAndHasAllItsLines)
{
    const int count = static_cast<int>(GlobalFactory::Chapters::All().size());
    // Stops here on a short catalogue, since the loop below would pass without checking anything
    // if there were no chapters.
    ASSERT_GE(count, 6);
    for (int index = 0; index < count; ++index) {
        const Shared<ChapterConfig> chapter = GlobalFactory::Chapters::GetByIndex(index);
        SCOPED_TRACE(chapter->Name());
        EXPECT_EQ(chapter->character4->Id(), chapter->boss->Id());
        for (const char* kind : {"_nickname", "_skills", "_records", "_first", "_final"})
            EXPECT_TRUE(LocalKit::Exist(chapter->boss->Name() + kind)) << kind;
        for (const auto& pack : {chapter->beforeRaceDialogs, chapter->postRaceWinDialogs, chapter->postRaceLossDialogs})
            EXPECT_TRUE(LocalKit::Exist(pack->Key(1))) << pack->Name();
        // A preview is optional, and where there is one it needs only its first speech, not the
        // five texts of a boss.
        if (const Shared<StoryCharacter> preview = chapter->boss->preview)
            EXPECT_TRUE(LocalKit::Exist(preview->Name() + "_first"));
    }
}

/// A typed text cannot shrink to fit, and the bosses have the longest speeches.
TEST_F(StoryScreens, TheBossesSpeechesFitTheDialogInBothLanguages)
{
    // One dialog serves all the speeches: Setup refills it, and the label found here is measured
    // again each time.
    const Ref<Popup_StoryDialog> dialog = Base::gameManager()->OpenPopup<Popup_StoryDialog>();
    const Label& line = *game.Find("Speech/Line").GetComponent<Label>();
    for (const int language : {LocalKit::English, LocalKit::Persian}) {
        LocalKit::SetLanguageIndex(language, language == LocalKit::Persian);
        for (int index = 0; index < std::ssize(GlobalFactory::Chapters::All()); ++index) {
            // The boss's speeches are asked for after the language is set, so each pass measures
            // the texts of its own language.
            const Shared<StoryCharacter> boss = GlobalFactory::Chapters::GetByIndex(index)->boss;
            for (const std::string& speech : {boss->FirstDialog(), boss->FinalDialog()}) {
                dialog->Setup(boss, speech, {});
                EXPECT_FALSE(line.Overflows()) << speech;
            }
        }
    }
}

TEST_F(StoryScreens, ABossGreetsOnceAndThePageShowsHowFarThePlayerIs)
{
    Profile::SetStoryLevel(7);
    game.Open<State_StoryChapter>();
    game.Wait(8);
    EXPECT_THAT(game.TextOf("Speech/Line"), testing::HasSubstr("weather, " + Profile::Name()));
    // The greeting has been seen by now, so opening the chapter again must leave the page itself
    // showing, which the rest of the test works on.
    BackTo<State_StoryChapter>();
    game.Open<State_StoryChapter>();
    ASSERT_TRUE(GameDriver::Showing<State_StoryChapter>());

    std::vector<Color> tints;
    for (const SceneObject* character : game.FindAll("Level/Character"))
        tints.push_back(character->GetComponent<Image>()->color);
    const auto faded = testing::Not(testing::AnyOf(Color::White, Color::Black));
    // Level 7 falls on the third of the chapter's five characters: the two before it are faded, it
    // has its full colour, and the two still to come are black.
    EXPECT_THAT(tints, testing::ElementsAre(faded, faded, Color::White, Color::Black, Color::Black));

    // The centre of the selected boss must lie inside the viewport, so the list has to be scrolled
    // to it when the page opens.
    const Rect view = game.Find("Bosses/Viewport").AsRect()->ScreenRect();
    EXPECT_TRUE(view.Contains(game.Find("Boss/Selected").AsRect()->ScreenRect().Center()));
    TapTo<Popup_StoryBossInfo>("Boss/Selected");
    // The first tap on Close only ends the typing, so the facts must still be typing here or that
    // tap would close the popup. The second tap closes it.
    ASSERT_TRUE(game.Find("Facts/Skills").GetComponent<Halvik::TextTyper>()->IsTyping());
    game.Tap("Popup_StoryBossInfo/Close");
    game.Wait(1.5f);
    ASSERT_TRUE(GameDriver::Showing<Popup_StoryBossInfo>())
        << "the first tap while the facts are typed shows them whole";
    EXPECT_FALSE(game.Find("Facts/Skills").GetComponent<Halvik::TextTyper>()->IsTyping());
    TapTo<State_StoryChapter>("Popup_StoryBossInfo/Close");
    TapTo<Popup_StoryDialog>("Boss/Unknown");
    EXPECT_EQ(game.Find("Speaker/Character").GetComponent<Image>()->color, Color::Black);
}

TEST_F(StoryScreens, ABossGreetsOnlyOnTheChapterScreen)
{
    Profile::SetStoryLevel(7);
    Base::gameManager()->OpenState<State_StoryChapter>();
    // One step is too short for the greeting to come up, so home opens while it is still due. The
    // 8 seconds there give it time to appear in the wrong place.
    game.Step();
    game.Open<State_Home>();
    game.Wait(8);
    EXPECT_FALSE(GameDriver::Showing<Popup_StoryDialog>());

    // Leaving early must not use the greeting up: it still comes when the player stays on the
    // chapter.
    game.DismissPopups();
    game.Open<State_StoryChapter>();
    game.Wait(8);
    EXPECT_THAT(game.TextOf("Speech/Line"), testing::HasSubstr("weather, " + Profile::Name()));
}

TEST_F(StoryScreens, OnlyTheFirstBookOpens)
{
    game.Open<State_Story>();
    TapTo<Popup_Confirm>("Books/Second");
    ExpectMessage(Words(111175));
    TapTo<State_Story>("Popup_Confirm/Ok");

    // A higher story level does not open the third book, which answers with a message of its own.
    Profile::SetStoryLevel(42);
    TapTo<Popup_Confirm>("Books/Third");
    ExpectMessage(Words(111142));
    TapTo<State_Story>("Popup_Confirm/Cancel");
    // The boss's greeting comes up over the chapter, so Escape closes the dialog and uncovers the
    // page.
    TapTo<Popup_StoryDialog>("Books/First");
    BackTo<State_StoryChapter>();
}

TEST_F(StoryScreens, TheScreensThatNothingOpensStillShowAndLeadBack)
{
    game.Open<State_Levels>();
    EXPECT_EQ(game.TextOf("State_Levels/Panel/Note/Label"), Words("story_levels_note"));
    BackTo<State_Home>();
    game.Open<State_GoToLevel>();
    EXPECT_EQ(game.TextOf("State_GoToLevel/Panel/Label"), Words("story_get_ready"));
    BackTo<State_Home>();
}

} // namespace
