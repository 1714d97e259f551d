/*
 * Walks through the league, leaderboard and visited garage screens while a StagedLeague plays the
 * server. Tests shape its board, garage and season record or make some of its scripts unreachable,
 * then check what the screens show and which requests were sent. Such a change must be made before
 * the request that is meant to meet it. The ModesGame base supplies the running game and the
 * helpers for moving between screens.
 */
#include "data/config/GlobalConfig.h"
#include "data/profile/ProfileRacers.h"
#include "data/racers/RacerFactory.h"
#include "driver/StagedLeague.h"
#include "engine/canvas/ScrollView.h"
#include "engine/device/Preferences.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/scene/GarageRacer.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/leaderboards/State_Leaderboards.h"
#include "menus/leaderboards/State_OtherUserAccount.h"
#include "menus/league/Popup_LeagueInfo.h"
#include "menus/league/Popup_LeaguePrize.h"
#include "menus/league/State_LeagueStart.h"
#include "menus/modes/ModesGame.h"
#include "menus/settings/GameSettings.h"
#include "race/PlayerData.h"
#include "race/car/RacerPresenter.h"
#include "race/modes/RaceLogic.h"
#include "ui/localization/BadWordsFinder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LeagueScreens : public ModesGame {
protected:
    // Adds the full number of cards the racer's configuration asks for before selecting it, so
    // that the racer is owned by the time it becomes the current one.
    static void Drive(int racerId)
    {
        Profile::Racers::AddCards(racerId, RacerFactory::Racer::GetConfig(racerId)->CardCount());
        Profile::Racers::SetCurrentId(racerId);
    }

    // Looks the rows up again on each call, because reopening the board may replace them. An index
    // beyond the last row throws instead of reading past the end.
    SceneObject& Row(int index) const { return *game.FindAll("NearRow").at(index); }

    void VisitFirstGarage()
    {
        game.Tap(Row(0));
        game.WaitFor<State_OtherUserAccount>();
    }

    // Google Test builds a new fixture for each test, so changes to the board or the request log
    // do not carry over. As a member it is destroyed before the base part that holds the game.
    StagedLeague league;
};

TEST_F(LeagueScreens, EveryButtonLeadsOnAndBack)
{
    game.Open<State_LeagueStart>();
    EXPECT_EQ(game.TextOf("Score/Value"), "1,840");
    EXPECT_THAT(game.TextOf("Side/Season"), HasSubstr("4d 16h"));
    EXPECT_FALSE(Shows("Side/Claim"));
    TapTo<Popup_LeagueInfo>("Emblem");
    EXPECT_TRUE(Shows("ByScore"));
    TapTo<State_LeagueStart>("Popup_LeagueInfo/Close");

    TapTo<Popup_LeaguePrize>("Standing/Prizes");
    // The flags stand for the score, rank and first place conditions, in that order. League0 shows
    // none of them, and the other three show one apiece.
    const std::pair<const char*, std::array<bool, 3>> conditions[]{{"League0", {false, false, false}},
                                                                   {"League4", {true, false, false}},
                                                                   {"League5", {false, true, false}},
                                                                   {"League10", {false, false, true}}};
    for (const auto& [button, shown] : conditions) {
        game.Tap(button);
        EXPECT_EQ((std::array{Shows("NeedsScore"), Shows("NeedsRank"), Shows("NeedsFirst")}), shown) << button;
    }
    BackTo<State_LeagueStart>();
    TapTo<State_Leaderboards>("Standing/Ranking");
    TapTo<State_LeagueStart>("UiHeader/Back");
    BackTo<State_Home>();
}

TEST_F(LeagueScreens, AServerThatIsDownLeavesNoOverlayBehind)
{
    league.unreachable = {"social-get-public.php"};
    // The nickname looks like a placeholder followed by a tag. The message must carry it
    // unchanged, which fails if the finished text is formatted a second time.
    league.board.current[0].nickname = "{1}<b>";
    game.Open<State_Leaderboards>();
    game.Tap(Row(0));
    game.WaitFor<Popup_Confirm>(120);
    ExpectMessage(Format(Words(111143), "{1}<b>"));
    BackTo<State_Leaderboards>();
    BackTo<State_Home>();

    league.unreachable = {"league-get-leaderboard.php", "league-get-info.php"};
    game.Open<State_Leaderboards>();
    // Without a board the leaderboards go back to the home screen by themselves, whereas the
    // league screen below stays for a message that has to be dismissed.
    game.WaitFor<State_Home>(120);
    game.Open<State_LeagueStart>();
    game.WaitFor<Popup_Confirm>(120);
    ExpectMessage(Words(111061));
    TapTo<State_Home>("Popup_Confirm/Cancel");
}

TEST_F(LeagueScreens, TheSeasonPrizeIsPaidOnlyOnceTheServerAgreesAndAlwaysInFull)
{
    auto& prize = GlobalConfig::Instance().leagues.leagueRewards[0];
    // One gem more than may be granted at once, so a payment cut off at that limit would fall
    // short of the full prize.
    prize.rewardGem = Profile::MaxGemsAtOnce + 1;
    prize.cardsGroups = {9, 9};
    league.info.end_score = league.info.end_rank = 10;
    const int gems = Profile::Gems();
    game.Open<State_LeagueStart>();

    // The server cannot confirm the claim, so no gems are paid and the button remains for the
    // second, successful try.
    league.unreachable = {"league-set-rewarded.php"};
    TapTo<State_LeagueStart>("Side/Claim");
    EXPECT_EQ(Profile::Gems(), gems);

    league.unreachable.clear();
    TapTo<Popup_Rewards>("Side/Claim");
    EXPECT_EQ(Profile::Gems(), gems + prize.rewardGem);
    EXPECT_FALSE(Profile::LeagueResultExist());
    EXPECT_FALSE(Shows("Side/Claim"));
}

TEST_F(LeagueScreens, ARacerBelowTheLeaguesClassIsQuestionedEveryTime)
{
    Drive(110);
    GameSettings::SetWaitMore(true);
    GlobalConfig::RemoteConfig().realtime.baseJoinTimeout = 15;
    game.Open<State_LeagueStart>();
    TapTo<Popup_Tutorial>("State_LeagueStart/Start");
    game.Wait(8);
    TapTo<State_LeagueStart>("Popup_Tutorial/Cancel");
    // Cancelling is not remembered: the same question must come up again before the race can go
    // ahead with the player's own racer.
    TapTo<Popup_Tutorial>("State_LeagueStart/Start");
    game.Wait(8);
    TapTo<State_GoToRace>("Popup_Tutorial/Next");
    EXPECT_EQ(RaceInfo::specs.waitDuration, 27);
    EXPECT_FALSE(RaceInfo::leagues.isRentCar);
}

TEST_F(LeagueScreens, AnyMatchmakingTimeOfTheServerFitsTheRaceRecord)
{
    GameSettings::SetWaitMore(true);
    // The recorded wait stays within 0 to 255. A timeout of 15 gives 36, while INT_MAX ends at 255
    // and INT_MIN at 0, so the calculation has to cope with both ends of int.
    for (const auto& [timeout, wait] : {std::pair{15, 36}, {INT_MAX, 255}, {INT_MIN, 0}}) {
        GlobalConfig::RemoteConfig().realtime.baseJoinTimeout = timeout;
        State_LeagueStart::StartOnlineGame(3);
        EXPECT_EQ(RaceInfo::specs.waitDuration, wait) << timeout;
    }
}

TEST_F(LeagueScreens, ARentedRacerIsOfferedOnlyBelowTheTopClass)
{
    // With this count at 0 the class of the current racer decides: 440 gets no offer and 110 does.
    RaceLogic::SetRentRemainCount(0);
    Drive(440);
    game.Open<State_LeagueStart>();
    EXPECT_FALSE(Shows("Start/Rental") || Shows("RentNote"));

    Drive(110);
    game.Open<State_LeagueStart>();
    TapTo<State_GoToRace>("Start/Rental");
    const Ref<RacerConfig> rented = RacerFactory::Racer::GetConfig(RaceInfo::Player->data->RacerId);
    EXPECT_TRUE(RaceInfo::leagues.isRentCar);
    EXPECT_EQ(rented->GroupId(), 4);
    // The league record must hold the power of the rented racer and not that of the player's own.
    EXPECT_EQ(RaceInfo::leagues.racerPower, rented->MaxPower());
}

TEST_F(LeagueScreens, AVisitReturnsToTheSameBoardAndSendsItsNetChanges)
{
    const auto scrolled = [this] {
        return game.Find("TopPage/List").GetComponent<ScrollView>()->content->AnchoredPosition().y;
    };
    game.Open<State_Leaderboards>();
    game.Tap("TopTab");
    TapTo<State_OtherUserAccount>("TopRow");
    const float position = State_Leaderboards::LastPositionTop100();
    // The list had to scroll to reach the row, and a position above zero makes the later
    // comparison meaningful.
    EXPECT_GT(position, 0);
    EXPECT_EQ(GarageRacer::racer->Id(), 320);
    // Like, unlike and like again come to one like, which is what the request sent on leaving must
    // report.
    for (int tap = 0; tap < 3; ++tap)
        game.Tap("Social/Like");
    EXPECT_EQ(game.TextOf("Social/Likes"), "97");
    game.Tap("Arrows/Next");
    EXPECT_FALSE(Shows("Arrows/Next"));

    TapTo<State_Leaderboards>("Top/Back");
    // ElementsAre with one matcher also demands exactly one request: both viewed racers travel
    // together, 320 with its like and 420 without.
    EXPECT_THAT(league.Requests("social-set.php"),
                ElementsAre(HasSubstr(R"([{"asset_id":320,"view":1,"like":1},{"asset_id":420,"view":1,"like":0}])")));
    EXPECT_EQ(GarageRacer::racer->Id(), Profile::Racers::CurrentId());
    EXPECT_NEAR(scrolled(), position, 1);
    // Coming back from a visit reuses the board already loaded. Going home and opening the screen
    // again fetches it a second time.
    EXPECT_EQ(league.Requests("league-get-leaderboard.php").size(), 1);

    BackTo<State_Home>();
    game.Open<State_Leaderboards>();
    EXPECT_EQ(league.Requests("league-get-leaderboard.php").size(), 2);
}

TEST_F(LeagueScreens, OddBoardsAndRecordsAreShownSafely)
{
    Preferences::SetInt("Leaderboard.LastTab", 7);
    BadWordsFinder::AddBadWord("scoundrel");
    league.board.current[1].nickname = "Scoundrel";
    league.board.total.clear();
    // Neither a null entry nor an empty record can be put on display, so the visit below has no
    // racer, no arrows and no social panel.
    league.garage.rp = {nullptr, std::make_shared<RacerProfile>()};
    league.garage.SetChallengesLevel(INT_MAX);
    game.Open<State_Leaderboards>();

    game.Tap(Row(3));
    game.WaitFor<State_Leaderboards>();
    game.Tap(Row(1));
    // The nickname in this row matches the added word despite its capital letter. The tap is
    // answered with a message, and no garage is requested.
    ExpectMessage(Words(111148));
    BackTo<State_Leaderboards>();
    EXPECT_THAT(league.Requests("social-get-public.php"), testing::IsEmpty());

    VisitFirstGarage();
    EXPECT_FALSE(GarageRacer::racer || Shows("Arrows/Next") || Shows("Arrows/Previous"));
    EXPECT_FALSE(game.Find("Social").GetComponent<UiShowHide>()->Visible());
    EXPECT_THAT(game.TextOf("Owner/Grade"), HasSubstr(Words("daily_missions_badge_10")));
    BackTo<State_Leaderboards>();
    game.Tap("LeagueTab");
    EXPECT_TRUE(Shows("LeaguePage/Empty"));
}

TEST_F(LeagueScreens, AVisitedCarOfUnknownPartsStandsOnItsStockWheels)
{
    using Slot = RacerCustomData::Slot;
    // Gives racer 320 values far too high and the other far too low, in every slot up to and
    // including WheelCamber. Both must fall back to the wheel of their own configuration.
    for (const Shared<RacerProfile>& racer : league.garage.rp) {
        racer->Level().SetSpeed(INT_MAX);
        for (int slot = 0; slot <= static_cast<int>(Slot::WheelCamber); ++slot)
            racer->Custom().Set(Slot{slot}, racer->Id() == 320 ? INT_MAX : INT_MIN);
    }
    game.Open<State_Leaderboards>();
    VisitFirstGarage();
    EXPECT_EQ(GarageRacer::racer->Wheel(), RacerFactory::Racer::GetConfig(320)->defaultWheelId);
    game.Tap("Arrows/Next");
    EXPECT_EQ(GarageRacer::racer->Wheel(), RacerFactory::Racer::GetConfig(420)->defaultWheelId);
}

} // namespace
