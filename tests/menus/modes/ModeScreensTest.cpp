/*
 * Plays the tutorial, free drive, ladder, daily, league and story modes from their start screens
 * to their rewards. The screens fill the static RaceInfo on the way into a race, the tests read it
 * there, and after the finish its result tells how many coins to expect. Profile levels that
 * unlock choices are set before the screen opens. Two smaller tests cover the banding of opponents
 * and a daily race without the server's clock.
 */
#include "data/config/GlobalConfig.h"
#include "driver/StagedLeague.h"
#include "garage/rewards/Popup_Rewards.h"
#include "menus/league/State_LeagueStart.h"
#include "menus/modes/ModesGame.h"
#include "menus/modes/RaceSetup.h"
#include "menus/modes/State_DailyRaces.h"
#include "menus/modes/State_FreeDrive.h"
#include "menus/modes/State_GameTutorial.h"
#include "menus/modes/State_StairyRaces.h"
#include "menus/results/Popup_RaceResult_Offline.h"
#include "menus/results/Popup_RaceResult_Online.h"
#include "menus/story/Popup_StoryDialog.h"
#include "menus/story/State_StoryChapter.h"
#include "race/PlayerData.h"
#include "race/modes/RaceLogic_Daily.h"
#include "race/playing/State_Playing.h"
#include "race/world/GameMap.h"
#include "ui/localization/LocalKit.h"

namespace {

using Mode = RaceInfo::Mode;

// WinRace stops at the finish line, so that the tutorial and the story, which do not go from a
// result straight to the rewards, can share it with WinAndCollect.
class ModeScreens : public ModesGame {
protected:
    /// From the race start screen to the finish of a short race that the player cannot lose.
    void WinRace(Mode mode)
    {
        constexpr int ShortRace = 6;
        constexpr float UnbeatableSpeed = 200;
        ASSERT_EQ(RaceInfo::mode, mode);
        game.WaitFor<State_Playing>(90);
        game.WaitForGreenLight();
        // Changed after the green light, when the race is set up and the tests have already
        // compared the duration chosen on the start screen.
        RaceInfo::specs.playDuration = ShortRace;
        RaceInfo::Player->data->RacerMaxSpeed = UnbeatableSpeed;
        game.WaitForFinish();
    }

    // Result is the popup expected after the finish. The coins are read before the race, so the
    // difference covers everything paid up to the rewards popup.
    template <class Result>
    void WinAndCollect(Mode mode)
    {
        const int coins = Profile::Coins();
        WinRace(mode);
        game.WaitFor<Result>();
        EXPECT_TRUE(RaceInfo::Player->stats.IsWinner());
        TapTo<Popup_Rewards>("Buttons/Next");
        EXPECT_EQ(Profile::Coins(), coins + RaceInfo::result.rewards.TotalCoins());
        // Without this check an empty reward would pass, since the coins would then rightly be
        // unchanged.
        EXPECT_TRUE(RaceInfo::result.rewards.Exist());
    }
};

TEST(RaceSetup, BandsAnOpponentByTheirLead)
{
    // Each pair sits at the edge of a band: a lead below -150 is band 0, up to -75 band 1, up to 0
    // band 2, up to 75 band 3, and beyond that band 4. An opponent of 1,849 against 2,000 has a
    // lead of -151 and falls in band 0.
    const std::pair<int, int> bands[]{{-151, 0}, {-150, 1}, {-75, 1}, {-74, 2}, {0, 2}, {1, 3}, {75, 3}, {76, 4}};
    for (const auto& [lead, band] : bands)
        EXPECT_EQ(RaceSetup::DifficultyBand(2'000 + lead, 2'000), band) << lead;
}

TEST_F(ModeScreens, TheTutorialIsRepeatedInALoanedCarWithoutFuel)
{
    // Empties the tank, so a tutorial that asked for fuel could not reach the race.
    FuelSystem::Compute(-FuelSystem::FullTank);
    TapTo<State_GameTutorial>("State_Home/Tutorial");
    EXPECT_TRUE(Shows("Poster/Done"));
    TapTo<State_GoToRace>("State_GameTutorial/Start");
    EXPECT_EQ(RaceInfo::mode, Mode::Tutorial);
    EXPECT_EQ(RaceInfo::Player->data->RacerId, RaceLogic_Tutorial{}.levelInfo.playerRacer.Id());

    const int coins = Profile::Coins();
    WinRace(Mode::Tutorial);
    game.WaitFor<Popup_Rewards>();
    EXPECT_GT(Profile::Coins(), coins);
    EXPECT_EQ(Profile::Coins(), coins + RaceInfo::result.rewards.TotalCoins());
}

TEST_F(ModeScreens, ALockedFreeDriveIgnoresThePickersAndIsPlayedToItsRewards)
{
    TapTo<State_FreeDrive>("State_Home/FreeDrive");
    // This tap must have no effect: the race keeps its 3 players and the configured duration.
    game.Tap("Racers/Increase");
    TapTo<State_GoToRace>("State_FreeDrive/Start");
    EXPECT_EQ(RaceInfo::specs.maxPlayers, 3);
    EXPECT_EQ(RaceInfo::specs.playDuration, GlobalConfig::RemoteConfig().freeDrive.duration);
    WinAndCollect<Popup_RaceResult_Offline>(Mode::FreeDrive);
}

TEST_F(ModeScreens, AFreeDriveTakesTheChoicesAndCostsGemsAboveSeventySeconds)
{
    // Level 1 opens the pickers that the locked free drive ignores.
    Profile::SetDailyRaceLevel(1);
    const int gems = Profile::Gems();
    game.Open<State_FreeDrive>();
    // One step on the road and two on the sky give ids 1 and 2, and one step on the racers gives 4
    // players. The first step in duration is still free, while the second reaches 80 and costs 10
    // gems.
    for (const char* button : {"Road/Increase", "Sky/Increase", "Sky/Increase", "Racers/Increase", "Duration/Increase"})
        game.Tap(button);
    EXPECT_FALSE(Shows("Preview/Price"));
    game.Tap("Duration/Increase");
    EXPECT_TRUE(Shows("Preview/Price"));

    TapTo<State_GoToRace>("State_FreeDrive/Start");
    const auto& specs = RaceInfo::specs;
    EXPECT_EQ((std::array<int, 4>{specs.mapId, specs.skyId, specs.maxPlayers, specs.playDuration}),
              (std::array{1, 2, 4, 80}));
    EXPECT_EQ(Profile::Gems(), gems - 10);
}

TEST_F(ModeScreens, TheRoadPickerGoesRoundEveryMapWithItsNameAndPicture)
{
    namespace LocalKit = Halvik::Localization::LocalKit;
    Profile::SetDailyRaceLevel(1);
    game.Open<State_FreeDrive>();
    const int maps = GameMap::RaceMapCount();
    ASSERT_GT(maps, 1);
    EXPECT_EQ(game.Find("Map/Maps").ChildCount(), maps);
    // Map 0 is expected right after this tap, and the last Increase of the loop leaves the last
    // map showing. The picker therefore stops at both ends instead of wrapping: with three maps
    // the loop ends on 2, not on 0.
    game.Tap("Road/Decrease");
    for (int mapId = 0; mapId < maps; ++mapId) {
        SCOPED_TRACE(mapId);
        EXPECT_NO_THROW(LocalKit::ValidateKey(GameMap::NameKey(mapId)));
        EXPECT_EQ(game.TextOf("Road/Picker/Label"), LocalKit::Get(GameMap::NameKey(mapId)));
        EXPECT_TRUE(Shows(fmt::format("Map/Maps/{}", mapId)));
        game.Tap("Road/Increase");
    }
    EXPECT_TRUE(Shows(fmt::format("Map/Maps/{}", maps - 1))) << "the last map is the largest choice";
}

TEST_F(ModeScreens, TheLadderGrowsItsFieldAndAWinClimbsARung)
{
    // The field grows to three players at level 5 and to four at level 10. The pair for level 5
    // comes last because it also leaves the profile there, and the win below climbs from 5 to 6.
    for (const auto& [level, players] : {std::pair{4, 2}, {9, 3}, {10, 4}, {5, 3}}) {
        Profile::SetStairyRaceLevel(level);
        EXPECT_EQ(State_StairyRaces::GetMaxPlayers(), players) << level;
    }
    TapTo<State_StairyRaces>("State_Home/LadderRaces");
    EXPECT_EQ(game.FindAll("Strip/Rung").size(), 15);
    EXPECT_EQ(game.TextOf("Rung/Name"), "Rung 20");
    TapTo<State_GoToRace>("StartBar/Start");
    WinAndCollect<Popup_RaceResult_Offline>(Mode::Ladder);
    EXPECT_EQ(Profile::StairyRaceLevel(), 6);
}

TEST_F(ModeScreens, TheDailyRaceIsWonOnceAndThenWaitsForMidnight)
{
    TapTo<State_DailyRaces>("State_Home/DailyRaces");
    EXPECT_FALSE(Shows("Side/Countdown"));
    TapTo<State_GoToRace>("State_DailyRaces/Start");
    WinAndCollect<Popup_RaceResult_Offline>(Mode::Daily);
    game.DismissPopups();

    game.Open<State_DailyRaces>();
    EXPECT_TRUE(Shows("Today/Done"));
    // Matches any countdown from 11:50 to 11:59, which leaves room for the minutes spent on the
    // race.
    EXPECT_THAT(game.TextOf("Side/Countdown"), testing::HasSubstr("11:5"));
    // Until midnight the button leads nowhere. Skipping twelve hours passes the end of the
    // countdown, and the same tap then starts a race.
    TapTo<State_DailyRaces>("State_DailyRaces/Start");
    game.Skip(12 * TimerManager::SecondsPerHour);
    game.Settle();
    TapTo<State_GoToRace>("State_DailyRaces/Start");
}

TEST_F(ModeScreens, TheDailyRaceNeedsTheServersClock)
{
    // This fixture has no staged server of its own, so the test keeps one alive for its whole
    // length.
    StagedLeague server;
    server.unreachable = {"time.php"};
    game.Open<State_DailyRaces>();
    TapTo<Popup_Confirm>("State_DailyRaces/Start");
    ExpectMessage(Words(111060));
    TapTo<State_DailyRaces>("Popup_Confirm/Cancel");
}

TEST_F(ModeScreens, ALeagueRaceIsPlayedToItsPointsAndRewards)
{
    TapTo<State_LeagueStart>("State_Home/League");
    const int score = Profile::Score();
    TapTo<State_GoToRace>("State_LeagueStart/Start");
    WinAndCollect<Popup_RaceResult_Online>(Mode::Leagues);
    game.DismissPopups();

    game.Open<State_LeagueStart>();
    // The x component holds the points for the first place, which WinRace has secured.
    EXPECT_EQ(Profile::Score(), score + GlobalConfig::Leagues::GetInfo(0).positionScores.x);
}

TEST_F(ModeScreens, AStoryRaceLiesBetweenTwoDialogsAndLeadsBackToTheStory)
{
    TapTo<Popup_StoryDialog>("State_Home/Story");
    game.Read();
    TapTo<State_StoryChapter>("Popup_StoryDialog/Continue");
    TapTo<Popup_StoryDialog>("StartBar/Start");
    // Leaving the opening dialog must not use up the race: the chapter returns and the same button
    // opens the dialog again.
    BackTo<State_StoryChapter>();
    TapTo<Popup_StoryDialog>("StartBar/Start");
    game.Read();
    TapTo<State_GoToRace>("Popup_StoryDialog/Continue");

    // WinAndCollect does not fit here, because a second dialog stands between the result and the
    // rewards.
    WinRace(Mode::Story);
    game.WaitFor<Popup_RaceResult_Offline>();
    TapTo<Popup_StoryDialog>("Buttons/Next");
    game.Read();
    TapTo<Popup_Rewards>("Popup_StoryDialog/Continue");
    game.Wait(10);
    BackTo<State_StoryChapter>();
    EXPECT_EQ(Profile::StoryLevel(), 1);
}

} // namespace
