/*
 * Plays the home screen, the header and the hints in a HubGame and checks where each tap leads and
 * what shows afterwards. The step of the player's journey, set with Profile::SetTutorials, decides
 * which places are open and which hint or marker appears, so tests set it before they open the
 * home screen. Displayed hints are remembered, and a test that needs one again calls ForgetHint
 * first. Hint texts live in shared TutorialConfig objects and appear letter by letter, so the
 * tests wait before they read them.
 */
#include "core/helpers/CoreEx.h"
#include "core/resources/ResourceFiles.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "data/racers/RacerFactory.h"
#include "engine/device/Application.h"
#include "garage/selection/State_SelectRacer.h"
#include "garage/selection/State_UnlockRacer.h"
#include "garage/timers/TimerManager.h"
#include "garage/upgrade/State_Upgrade.h"
#include "menus/HubGame.h"
#include "menus/header/UiHeader.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/hints/Popup_Welcome.h"
#include "menus/hints/TutorialConfig.h"
#include "menus/home/State_Home.h"
#include "menus/profile/State_Profile.h"
#include "menus/settings/State_Settings.h"
#include "menus/story/Popup_StoryDialog.h"
#include "ui/localization/LocalKit.h"
#include "ui/popups/Popup_Confirm.h"

namespace {

using Halvik::GameManager;
namespace LocalKit = Halvik::Localization::LocalKit;

// The step has to be set before the screen opens, which presents what belongs to it. The wait
// leaves a prompt time to appear.
void GoHomeAtStep(HubGame& game, int step)
{
    Profile::SetTutorials(step);
    Base::gameManager()->OpenState<State_Home>(true);
    game.Wait(1.5f);
}

// The text is written out gradually. Four seconds let it finish, for an earlier read could return
// only its beginning.
std::string HintShown(HubGame& game)
{
    game.Wait(4);
    return game.TextOf("Popup_Tutorial/Message");
}

// A larger x means that the map shows more of its west, a negative one that it shows its east.
Vec2 MapPosition(const HubGame& game)
{
    return game.Find("State_Home/Map").AsRect()->AnchoredPosition();
}

TEST(Home, ANewPlayerIsWelcomedAndGetsNoCarAheadOfTheTutorial)
{
    // Starts from the saved state, here a new player, in place of the advanced player that the
    // other tests use.
    HubGame game{{.player = GameDriver::Player::AsSaved}};
    game.WaitFor<Popup_Tutorial>();
    EXPECT_TRUE(Profile::Data().Racers().empty());
    for (const char* button : {"Profile", "Settings", "Garage", "Gems", "Coins", "Fuel"})
        EXPECT_FALSE(game.CanTap(std::string{"UiHeader/"} + button)) << button;
    // The map has twelve places, as the routes further below list them, so eleven padlocks leave
    // one open.
    EXPECT_EQ(game.FindAll("State_Home/Padlock").size(), 11);
    EXPECT_TRUE(game.TryFind("Tutorial/Marker"));

    // A special offer that may come at once still looks at the car the player has, and gives none.
    GlobalConfig::RemoteConfig().specialOffers.firstDelay = 0;
    game.Open<State_Home>();
    EXPECT_TRUE(Profile::Data().Racers().empty());
}

TEST(Home, ALockedPlaceOnlyExplainsItselfAndAnOpenOneIsNewOnce)
{
    HubGame game;
    GoHomeAtStep(game, 4);
    // Tapped twice, because the explanation of a locked place must come every time, unlike a hint
    // that is shown once.
    for (int tap = 0; tap < 2; ++tap) {
        game.TapInto<Popup_Tutorial>("State_Home/FreeBoxes");
        game.TapInto<State_Home>("Popup_Tutorial/Next");
    }
    EXPECT_FALSE(game.TryFind("FreeBoxes/New"));

    // Step 11 opens the boxes. The earlier taps on the locked place must not have used up its mark
    // as new, while the visit below does.
    GoHomeAtStep(game, 11);
    EXPECT_TRUE(game.TryFind("FreeBoxes/New"));
    EXPECT_TRUE(game.TryFind("FreeBoxes/Marker"));
    game.Tap("State_Home/FreeBoxes");
    game.Settle();
    EXPECT_FALSE(GameManager::IsCurrent<State_Home>());
    GoHomeAtStep(game, 11);
    EXPECT_FALSE(game.TryFind("FreeBoxes/New"));
    EXPECT_FALSE(game.TryFind("FreeBoxes/Marker"));
}

TEST(Home, EveryPlaceLeadsToItsScreenAndBack)
{
    HubGame game;
    const std::pair<std::string, std::string> routes[] = {
        {"Tutorial", "State_GameTutorial"},   {"FreeDrive", "State_FreeDrive"},     {"Shop", "State_Shop"},
        {"Garage", "State_Garage"},           {"Story", "State_StoryChapter"},      {"League", "State_LeagueStart"},
        {"FreeBoxes", "State_LoadingBox"},    {"BlackMarket", "State_BlackMarket"}, {"DailyRaces", "State_DailyRaces"},
        {"LadderRaces", "State_StairyRaces"}, {"Friends", "Popup_VipRoom"},         {"Missions", "State_DailyMissions"},
    };
    for (const auto& [place, screen] : routes) {
        game.Tap("State_Home/Map/" + place);
        game.Settle();
        EXPECT_TRUE(game.TryFind(screen)) << place;
        // Popups on top of a screen would take the Escape key, so they are closed first. The VIP
        // room is itself a popup and must stay open for Escape to close it.
        if (screen.starts_with("State_"))
            game.DismissPopups();
        game.Press(Key::Escape);
        game.Settle();
        ASSERT_TRUE(GameManager::IsCurrent<State_Home>()) << place;
        game.DismissPopups();
    }
}

TEST(Home, EachJourneyStepPresentsItsFeatureOnce)
{
    HubGame game;
    const std::pair<int, std::string> steps[] = {
        {1, "home_freedrive"},   {2, "home_garage"},    {3, "home_story"},        {5, "home_upgrade"},
        {6, "home_stairyraces"}, {7, "home_league"},    {8, "home_custome"},      {9, "home_dailyraces"},
        {10, "home_continue"},   {11, "home_dailybox"}, {12, "home_blackmarket"}, {13, "home_friends"},
        {14, "home_challenges"}, {25, "home_drivers"},
    };
    // All hints are forgotten before the first step, so that each one is due when its turn comes.
    for (const auto& [step, hint] : steps)
        HubGame::ForgetHint(hint);
    for (const auto& [step, hint] : steps) {
        GoHomeAtStep(game, step);
        ASSERT_EQ(HintShown(game), TutorialConfig::Find(hint)->GetMessage()) << hint;
        game.Tap("Popup_Tutorial/Next");
        // The same step again must show nothing, as its hint has been seen.
        GoHomeAtStep(game, step);
        EXPECT_FALSE(GameManager::CurrentPopup()) << hint;
    }
}

TEST(Home, ThePromptScrollsToItsPlaceAndTheMapStaysThere)
{
    HubGame game;
    HubGame::ForgetHint("home_stairyraces");
    GoHomeAtStep(game, 6);
    game.Read();
    game.TapInto<State_Home>("Popup_Tutorial/Next");
    // The prompt scrolled the map to the west end, where the button that leads further west is
    // gone.
    const Vec2 focused = MapPosition(game);
    EXPECT_GT(focused.x, 400);
    EXPECT_FALSE(game.TryFind("State_Home/West"));

    game.TapInto<State_Settings>("UiHeader/Settings");
    game.TapInto<State_Home>("UiHeader/Back");
    // The position must survive leaving for another screen and coming back.
    EXPECT_EQ(MapPosition(game), focused);

    game.TapInto<State_Home>("State_Home/East");
    EXPECT_LT(MapPosition(game).x, 0);
}

TEST(Home, APromptMayOutliveTheScreen)
{
    HubGame game;
    HubGame::ForgetHint("home_upgrade");
    Profile::SetTutorials(5);
    // Opened directly and not through GoHomeAtStep, whose wait would let the prompt appear before
    // the screen is left.
    Base::gameManager()->OpenState<State_Home>();
    game.Step(2);
    Base::gameManager()->OpenState<State_Settings>();
    game.WaitFor<Popup_Tutorial>();
    game.Read();
    // The prompt belongs to the home screen but shows above the settings. Closing it must leave
    // the player there.
    game.TapInto<State_Settings>("Popup_Tutorial/Next");
}

TEST(Home, TheStorysMarkerReturnsAfterAClickUntilItsStepIsOver)
{
    HubGame game;
    GoHomeAtStep(game, 3);
    game.Tap("State_Home/Story");
    // Step 3 brought the marker and the tap followed it. It is gone at step 2, back at step 4 with
    // the story still unfinished, and gone for good from step 5.
    for (const auto& [step, isShown] : {std::pair{2, false}, {4, true}, {5, false}, {15, false}}) {
        GoHomeAtStep(game, step);
        EXPECT_EQ(game.TryFind("State_Home/Story/Marker") != nullptr, isShown) << step;
    }
}

TEST(JourneyMarkers, TheCarGalleryAndTheFirstUpgradeEachPointTheWayUntilFollowed)
{
    HubGame game;
    Profile::SetTutorials(6);
    // Two cars whose cards are complete, with one marker between them.
    std::vector<int> complete;
    // Takes the first two locked cars and completes their cards. IsUnlocked is asked before the
    // cards are added, and the ids are collected to stop at two.
    for (const Ref<RacerConfig>& config : RacerFactory::Racer::All())
        if (complete.size() < 2 && !Profile::Racers::IsUnlocked(config->Id())) {
            complete.push_back(config->Id());
            Profile::Racers::AddCards(config->Id(), config->CardCount());
        }

    game.Open<State_SelectRacer>();
    EXPECT_EQ(game.FindAll("Racer/Unlock/Marker").size(), 2);
    EXPECT_FALSE(game.TryFind("UiHeader/Back/Marker"));
    game.Tap(*game.Find("Racer/Unlock").Parent());
    game.WaitFor<State_UnlockRacer>();
    // The second car can still be unlocked, but the marker has done its work after the first.
    game.Open<State_SelectRacer>();
    EXPECT_EQ(game.FindAll("Racer/Unlock").size(), 1);
    EXPECT_FALSE(game.TryFind("Racer/Unlock/Marker"));

    // The newly unlocked car is the one driven, and it has no upgrade yet.
    game.Open<State_Upgrade>();
    EXPECT_FALSE(game.TryFind("UiHeader/Back/Marker"));
    game.Tap("Tiles/Speed");
    game.Tap("Window/Buy");
    game.Settle();
    // Stops here if the upgrade was not bought, for the marker on the way back depends on it.
    ASSERT_EQ(Profile::Racers::GetById(Profile::Racers::CurrentId())->Level().Speed(), 1);
    EXPECT_TRUE(game.TryFind("UiHeader/Back/Marker"));
    // Away from the screen the header's marker goes, and it is back with the next header, as after a race.
    game.Open<State_Settings>();
    EXPECT_FALSE(game.TryFind("UiHeader/Back/Marker"));
    UiHeader::Destroy();
    UiHeader::ShowMe();
    game.Open<State_Upgrade>();
    EXPECT_TRUE(game.TryFind("UiHeader/Back/Marker"));
    game.Tap("UiHeader/Back");
    game.Settle();
    // A new header is made once more, to show that following the marker is remembered outside the
    // header that carried it.
    UiHeader::Destroy();
    UiHeader::ShowMe();
    game.Open<State_Upgrade>();
    EXPECT_FALSE(game.TryFind("UiHeader/Back/Marker"));
}

TEST(Home, ABadgeShowsWhenItsTimerHasRunOut)
{
    HubGame game;
    // The timer runs for 60 seconds. After 2 the badge must be absent, and the skip then carries
    // the time past the end.
    TimerManager::Set(TimerManager::Type::FreeBoxItem0, 60);
    game.Wait(2);
    EXPECT_FALSE(game.TryFind("SmallBox/Bubble"));
    game.Skip(60);
    game.Wait(2);
    EXPECT_TRUE(game.TryFind("SmallBox/Bubble"));
}

TEST(Home, TheGarageSignCutsALongName)
{
    HubGame game;
    // Ten letters fit the sign. With eleven, the first seven and three dots make ten characters
    // again.
    for (const auto& [name, sign] :
         {std::pair{"Tenletters", "Tenletters's garage"}, {"Elevenchars", "Elevenc...'s garage"}}) {
        Account::SetNickname(name);
        game.Open<State_Home>();
        EXPECT_EQ(game.TextOf("Billboard/Owner"), sign);
    }
}

TEST(Home, TheBackKeyQuitsOnlyAfterAYes)
{
    HubGame game;
    // The refusal comes first, because a quit once requested could not be told from a new one.
    for (const bool quits : {false, true}) {
        game.Press(Key::Escape);
        game.WaitFor<Popup_Confirm>();
        game.Tap(quits ? "Popup_Confirm/Ok" : "Popup_Confirm/Cancel");
        EXPECT_EQ(Application::IsQuitRequested(), quits);
    }
}

TEST(Header, FollowsTheScreenAndTheBalances)
{
    HubGame game;
    EXPECT_FALSE(game.TryFind("UiHeader/Home"));
    game.TapInto<State_Settings>("UiHeader/Settings");
    game.TapInto<State_Profile>("UiHeader/Profile");
    EXPECT_FALSE(game.CanTap("UiHeader/Profile"));
    EXPECT_FALSE(game.TryFind("UiHeader/Settings"));

    Profile::Grant("test", "test", 1, 0);
    game.TapInto<State_Home>("UiHeader/Home");
    // The header was on screen before the gem was granted, so its counter must follow the balance:
    // 5,000 + 1.
    EXPECT_EQ(game.TextOf("UiHeader/Gems"), "5,001");
    // Closing the top screen yields home itself, so the settings and the profile are no longer
    // stacked beneath it.
    EXPECT_EQ(Base::gameManager()->CloseState(), GameDriver::Showing<State_Home>().Get());
}

TEST(Header, ItsGarageAndItsCountersLeadOnAndBack)
{
    HubGame game;
    const std::pair<std::string, std::string> routes[] = {
        {"Garage", "State_Garage"},
        {"Gems", "State_Shop"},
        {"Coins", "State_Shop"},
        {"Fuel", "Popup_FuelTimerSkip"},
    };
    for (const auto& [button, screen] : routes) {
        game.Tap("UiHeader/" + button);
        game.Settle();
        EXPECT_TRUE(game.TryFind(screen)) << button;
        // Escape must lead back from a screen and from the fuel popup alike. Popups that are left
        // are closed before the next button.
        game.Press(Key::Escape);
        game.Settle();
        game.DismissPopups();
        EXPECT_TRUE(GameDriver::Showing<State_Home>()) << button;
    }
}

TEST(Header, UploadsAnUnsyncedProfileEveryFiveMinutes)
{
    HubGame game;
    Profile::Grant("test", "test", 1, 0);
    Account::SaveToLocal();
    // About 202 seconds have passed here, short of the 300 at which the upload is due. The next
    // 100 carry the time beyond it.
    game.Skip(200);
    game.Wait(2);
    EXPECT_FALSE(Account::Synced());

    game.Skip(100);
    game.WaitUntil(Account::Synced, "the upload");
    // The sync icon's color changes over time, so the check waits for it to end with full green.
    game.Wait(1.6f);
    EXPECT_EQ(game.Find("UiHeader/Sync").GetComponent<Image>()->color.g, 1);
}

TEST(Hints, AnswerOnceAtTheEndOfTheirChain)
{
    HubGame game;
    std::vector<bool> answers;
    const auto note = [&](bool isOk) { answers.push_back(isOk); };

    HubGame::ForgetHint("home_welcome");
    ASSERT_TRUE(Popup_Tutorial::Display("home_welcome", true, note));
    game.Settle();
    EXPECT_FALSE(game.TryFind("Popup_Tutorial/Target"));
    // Escape must not dismiss this hint. If it did, the tap on the next line would find no popup.
    game.Press(Key::Escape);
    game.TapInto<Popup_Tutorial>("Popup_Tutorial/Next");
    // The first hint leads on to a second one, and the callback stays silent until that one is
    // closed too.
    EXPECT_TRUE(HintShown(game).starts_with("This is Old Bahram."));
    EXPECT_TRUE(game.TryFind("Popup_Tutorial/Target"));
    EXPECT_TRUE(answers.empty());
    game.TapInto<State_Home>("Popup_Tutorial/Next");

    // A hint that was already displayed and a name that does not exist both make Display return
    // nothing.
    EXPECT_FALSE(Popup_Tutorial::Display("home_welcome", true, note));
    EXPECT_FALSE(Popup_Tutorial::Display("no_such_hint", true, note));
    Popup_Tutorial::Display("league_wrong", false, note, "Ready, @{2}?");
    EXPECT_EQ(HintShown(game), "Ready, player?");
    game.TapInto<State_Home>("Popup_Tutorial/Cancel");
    // True comes from the finished chain. The three calls after it add only two answers, so one of
    // them never calls back.
    EXPECT_EQ(answers, (std::vector{true, false, false}));
}

TEST(Hints, AndStoryLinesAreShownWholeByTheFirstTapAndClosedByTheNext)
{
    HubGame game;
    // Long enough that the text is still being written when the tap comes. That tap completes it,
    // and the next one closes the popup.
    const std::string hintText(400, 'h');
    const Ref<Popup_Tutorial> hint = Popup_Tutorial::Display("league_wrong", false, {}, hintText);
    game.Settle();
    game.Tap("Popup_Tutorial/Next");
    EXPECT_TRUE(hint);
    EXPECT_EQ(game.TextOf("Popup_Tutorial/Message"), hintText);
    game.TapInto<State_Home>("Popup_Tutorial/Next");

    bool closed = false;
    const std::string line(120, 's');
    const Shared<StoryCharacter> boss = GlobalFactory::Chapters::GetByIndex(0)->boss;
    // The callback writes to a local variable, so the dialog has to be closed before the test
    // ends.
    Base::gameManager()->OpenPopup<Popup_StoryDialog>()->Setup(boss, line, [&] { closed = true; });
    game.Settle();
    game.Tap("Popup_StoryDialog/Continue");
    game.Step(2);
    EXPECT_FALSE(closed);
    EXPECT_EQ(game.TextOf("Speech/Line"), line);
    game.Tap("Popup_StoryDialog/Continue");
    game.Step(2);
    EXPECT_TRUE(closed);
}

TEST(Hints, AndStoryLinesCarryAPersianNameShapedIntoEnglish)
{
    HubGame game;
    const std::string name = "سارا";
    // English text has to carry the name already shaped, so the expected strings are built from
    // this form and not from the name itself.
    const std::string shaped = CoreEx::Persian(name);
    Account::SetNickname(name);
    const Ref<Popup_Tutorial> hint = Popup_Tutorial::Display("league_wrong", false, {}, "Ready, @?");
    EXPECT_EQ(HintShown(game), "Ready, " + shaped + "?");
    Base::gameManager()->ClosePopup(hint.Get());

    const Shared<StoryCharacter> boss = GlobalFactory::Chapters::GetByIndex(0)->boss;
    Base::gameManager()->OpenPopup<Popup_StoryDialog>()->Setup(boss, "Well driven, @.", {});
    game.Wait(4);
    EXPECT_EQ(game.TextOf("Speech/Line"), "Well driven, " + shaped + ".");

    // A Persian label shapes its whole text, the name with it.
    LocalKit::SetLanguageIndex(LocalKit::Persian, true);
    // The text given to Display above has stayed in the shared config. It returns the plain name
    // here, because a label that shapes the whole text would otherwise shape the name twice.
    EXPECT_EQ(TutorialConfig::Find("league_wrong")->GetMessage(), "Ready, " + name + "?");
}

TEST(Hints, ATestGroupGetsItsOwnVariantWhereThereIsOne)
{
    const HubGame game;
    // Group 1 looks for a hint with the prefix "g1_" first and falls back to the plain name, as
    // league_open has no such variant.
    GlobalConfig::RemoteConfig().abTest.journeyGroup.value = 1;
    EXPECT_EQ(TutorialConfig::Find("home_welcome")->Name(), "g1_home_welcome");
    EXPECT_EQ(TutorialConfig::Find("league_open")->Name(), "league_open");
}

TEST(Hints, AllFitTheirBubbleInBothLanguages)
{
    HubGame game;
    for (const int language : {LocalKit::English, LocalKit::Persian}) {
        LocalKit::SetLanguageIndex(language, language == LocalKit::Persian);
        for (const auto& file : Halvik::ResourceFiles::FindAll("Tutorials", false)) {
            TutorialConfig::Find(file.name)->SetMessage("");
            const Ref<Popup_Tutorial> hint = Popup_Tutorial::Display(file.name, false, {});
            // A brace in the shown text would be a placeholder that was never filled in.
            EXPECT_EQ(HintShown(game).find('{'), std::string::npos) << file.name;
            const Label& label = *game.Find("Popup_Tutorial/Message").GetComponent<Label>();
            // The height the text needs, set against the height the bubble gives it, after the
            // whole message is written.
            EXPECT_LE(label.PreferredHeight(), label.AsRect()->Height()) << file.name << " in language " << language;
            // Closed by hand, so that the next round finds its own popup and not this one.
            Base::gameManager()->ClosePopup(hint.Get());
        }
    }
}

TEST(Hints, TheWelcomeWaitsForTheTuner)
{
    HubGame game;
    bool hasGoneOn = false;
    Base::gameManager()->OpenPopup<Popup_Welcome>()->SetCallback([&] { hasGoneOn = true; });
    game.Settle();
    EXPECT_FALSE(game.TryFind("Popup_Welcome/Next"));
    // The button comes only after the tuner is done, at a time the test does not know, so it waits
    // for the button and not for a fixed span.
    game.WaitUntil([&] { return game.TryFind("Popup_Welcome/Next") != nullptr; }, "the tuner");
    game.TapInto<State_Home>("Popup_Welcome/Next");
    EXPECT_TRUE(hasGoneOn);
}

} // namespace
