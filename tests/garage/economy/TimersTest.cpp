/*
 * Tests timers that run on the server's time, and the fuel and free boxes that depend on them. The
 * first three tests drive TimerManager itself, the third of them across two launches that share a
 * folder. The Fuel and FreeBoxes fixtures shorten the configured times, then tap through the
 * screens and skip time. Timers, profile and GlobalConfig are static state, so each fixture sets
 * its configuration before the button or screen under test appears.
 */
#include "core/storage/PrefsEx.h"
#include "driver/ChildProcess.h"
#include "engine/assets/Resources.h"
#include "engine/device/Preferences.h"
#include "garage/boxes/State_LoadingBox.h"
#include "garage/economy/EconomyGame.h"
#include "garage/fuel/FuelSystem.h"
#include "garage/fuel/Popup_FuelTimerSkip.h"
#include "garage/rewards/Popup_Rewards.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/settings/GameSettings.h"
#include "services/native/DesktopServices.h"
#include "services/native/Popup_Advert.h"
#include "ui/localization/LocalKit.h"
#include "ui/popups/Popup_Confirm.h"

namespace {

using Type = TimerManager::Type;
constexpr int Hour = TimerManager::SecondsPerHour;
constexpr int Day = TimerManager::SecondsPerDay;

// Moves relative to the present reading, so calls add up: 2 days on and then 5 days back end 3
// days behind. Widening before the multiplication matters because an int of milliseconds overflows
// after about 24 days.
void MoveDeviceClock(int seconds)
{
    Time::UseControlledClock(Time::UtcMilliseconds() + std::int64_t{seconds} * 1000);
}

// Needs a running game whose scene holds a Canvas. The tests then find the button as
// Canvas/RaceButton.
FuelSystem& AddRaceButton()
{
    return Instantiate(*Resources::LoadTemplate<FuelSystem>("Kit/RaceButton"),
                       Base::gameManager()->Owner().Find("Canvas"));
}

TEST(Timers, CountDownUpAndRoundASeason)
{
    const Driver driver;
    // An absent timer answers -1, or the fallback that the caller passes as second argument.
    EXPECT_EQ(TimerManager::GetRemainSeconds(Type::DailyRaces), -1);
    EXPECT_FALSE(TimerManager::Exist(Type::DailyRaces));
    EXPECT_EQ(TimerManager::GetRemainSeconds(Type::DailyRaces, 5), 5);

    // Type, duration, age and expected remainder. A remainder goes on below zero: 10 s begun 12 s
    // ago leave -2, and a duration of 0 simply counts up. LeagueTotal starts over instead: 250 s
    // into rounds of 100 s leave 50, exactly 200 s leave a full 100, and a round of 0 s gives -1.
    const std::tuple<Type, int, int, int> cases[] = {
        {Type::DailyRaces, 10, 12, -2},
        {Type::Drivers, 0, 500, -500},
        {Type::LeagueTotal, 100, 250, 50},
        {Type::LeagueTotal, 100, 200, 100},
        {Type::LeagueTotal, 0, 50, -1},
        // Past 2^24 s a remainder keeps only what a float holds.
        {Type::Drivers, 0, 16'777'216, -16'777'216},
        {Type::Drivers, 0, 16'777'217, -16'777'216},
        {Type::Drivers, 0, 16'777'219, -16'777'220},
    };
    // From 2^24 on, floats lie two apart and a tie goes to the even significand: 16'777'217
    // becomes 16'777'216, while 16'777'219 becomes 16'777'220.
    for (const auto& [type, duration, age, remaining] : cases) {
        TimerManager::Set(type, duration, TimerManager::ServerSeconds() - age);
        EXPECT_EQ(TimerManager::GetRemainSeconds(type), remaining) << duration << " " << age;
    }
}

TEST(Timers, AreLoadedBeforeTheFirstWriteAndForgottenByAWipe)
{
    const Driver driver;
    const TimerManager::Data stored{.timers = {{Type::FreeBoxItem0, TimerManager::LocalTimeSeconds(), 60}}};
    // Written past the manager, as if left by an earlier launch. If Set saved without loading
    // first, this timer would be overwritten and the count below would be 1.
    Halvik::PrefsEx::SetObject("TimerManager.Data", stored);
    TimerManager::Set(Type::AdRewarded, 10);
    EXPECT_EQ(Halvik::PrefsEx::GetObject<TimerManager::Data>("TimerManager.Data").timers.size(), 2);

    Halvik::PrefsEx::ClearData();
    // Saving right after the wipe must not bring back the timers that were still in memory.
    TimerManager::Save();
    TimerManager::Load();
    EXPECT_FALSE(TimerManager::Exist(Type::FreeBoxItem0));
}

TEST(Timers, HoldAcrossARestartWithTheDeviceClockPutForward)
{
    constexpr int Away = 1000;
    const TemporaryFolder folder;
    const Driver::Options first{.folder = folder.Path()};
    // The first launch gets a process of its own, so that its static state dies with it and only
    // the folder carries over. The lambda's result becomes Succeeded, so errors in the child fail
    // the test here.
    const ChildProcess firstLaunch{[&] {
        GameDriver game{{.driver = first}};
        FuelSystem::Compute(-FuelSystem::FullTank);
        TimerManager::Set(Type::FullFuelTimer, FuelSystem::RefillInterval(), first.utcSeconds);
        TimerManager::Set(Type::RacerSpecialOfferTimer, Hour, first.utcSeconds);
        game.SetPaused(true);
        return game.TakeErrors().empty();
    }};
    ASSERT_TRUE(firstLaunch.Succeeded());

    GameDriver game{{.player = GameDriver::Player::AsSaved,
                     .driver = {.folder = folder.Path(), .utcSeconds = first.utcSeconds + Away},
                     .waitsForHome = false}};
    // The jump comes before the first Step, while only Away seconds have passed by the driver's
    // utcSeconds. A timer that trusted the device clock would have run out days ago.
    MoveDeviceClock(3 * Day);
    game.Step();
    game.Settle();
    AddRaceButton();
    EXPECT_NEAR(TimerManager::GetRemainSeconds(Type::RacerSpecialOfferTimer), Hour - Away - Time::SinceStartup(), 2);
    // Integer division: only whole refill intervals within the 1000 s away give fuel.
    EXPECT_EQ(Profile::Fuel(), Away / FuelSystem::RefillInterval());
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

// Starts each test with an empty tank of 20, one unit due every 600 s, the first of them a full
// 600 s away.
class Fuel : public EconomyGame {
protected:
    Fuel()
    {
        GlobalConfig::RemoteConfig().fuel = {.count = 20, .time = 600};
        GlobalConfig::Instance().shop.gemToTime = 60;
        FuelSystem::Compute(-FuelSystem::FullTank);
        TimerManager::Set(Timer::FullFuelTimer, 600);
        // The handler only counts, so a test can tell a started race from a tap that opened the
        // refill popup.
        AddRaceButton().onClick = [this] { ++racesStarted; };
        game.Step();
    }

    void OpenRefill()
    {
        game.Tap("Canvas/RaceButton");
        game.WaitFor<Popup_FuelTimerSkip>();
    }

    int racesStarted = 0;
};

TEST_F(Fuel, ComesWithTimeAndStartsRaces)
{
    // 1500 s hold two whole intervals of 600 s, and the 300 s left over are half of the third.
    game.Skip(25 * 60);
    game.Step();
    EXPECT_EQ(game.TextOf("Canvas/RaceButton/Fuel"), "2/20");
    EXPECT_NEAR(Remaining(Timer::FullFuelTimer), 300, 1);
    game.Tap("Canvas/RaceButton");
    EXPECT_EQ(racesStarted, 1);
    // A day would yield 144 units, so this checks that refilling stops at the size of the tank.
    game.Skip(Day);
    game.Step();
    EXPECT_EQ(Profile::Fuel(), 20);
}

TEST_F(Fuel, ABeginnersFirstEmptyTankIsFree)
{
    Profile::SetTotalRaces(5);
    // Forgets that the hint was displayed, since the free tank comes with its first showing.
    Preferences::Delete("Popup_Tutorial.Displayed.fuel_empty");
    game.Tap("Canvas/RaceButton");
    game.WaitFor<Popup_Tutorial>();
    // The number of pages is left open, and the limit of ten taps keeps a popup that never closes
    // from hanging the test.
    for (int tap = 0; tap < 10 && GameDriver::Showing<Popup_Tutorial>(); ++tap) {
        game.Tap("Popup_Tutorial/Next");
        game.Wait(1);
    }
    EXPECT_EQ(Profile::Fuel(), 20);
    // Emptied a second time, the tank leads to the paid refill: the gift is not repeated.
    FuelSystem::Compute(-FuelSystem::FullTank);
    OpenRefill();
}

TEST_F(Fuel, IgnoresTheDeviceClockEvenOffline)
{
    DisconnectServerClock();
    // Forward must not grant fuel and backward must not lengthen the wait; in both cases only the
    // 3 s of play count.
    for (const int change : {2 * Day, -5 * Day}) {
        const int before = Remaining(Timer::FullFuelTimer);
        MoveDeviceClock(change);
        game.Wait(3);
        EXPECT_EQ(Profile::Fuel(), 0);
        EXPECT_NEAR(Remaining(Timer::FullFuelTimer), before - 3, 1);
    }
}

TEST_F(Fuel, ARefillTakesThePriceShownOnce)
{
    // The price covers the whole way to a full tank: 280 s for the next unit and 19 times 600 s
    // for the rest make 11'680 s, which at 60 s a gem is 194.67, shown as 195.
    TimerManager::Set(Timer::FullFuelTimer, 280);
    OpenRefill();
    EXPECT_EQ(racesStarted, 0);
    ASSERT_EQ(NumberOn("Refill/Price"), 195);
    const int gems = Profile::Gems();
    DoubleTap("Refill");
    game.Settle();
    EXPECT_EQ(Profile::Gems(), gems - 195);
    EXPECT_EQ(Profile::Fuel(), 20);
    EXPECT_EQ(game.TryFind("Popup_FuelTimerSkip"), nullptr);
}

TEST_F(Fuel, ARefillThatCannotBeOrNeedNotBeTakesNothing)
{
    const Wallet before = Money();
    OpenRefill();
    // The handler is called directly so that the tank is filled straight after the press, before
    // the game settles. The purchase then finds nothing to refill and must not charge.
    game.Find("Refill").GetComponent<Button>()->onClick();
    FuelSystem::Compute(FuelSystem::FullTank);
    game.Settle();
    EXPECT_EQ(Money(), before);

    FuelSystem::Compute(-FuelSystem::FullTank);
    // A day for each unit lifts the price above the gems in hand, which the assertion confirms
    // before the tap.
    GlobalConfig::RemoteConfig().fuel.time = Day;
    OpenRefill();
    ASSERT_GT(NumberOn("Refill/Price"), Profile::Gems());
    game.Tap("Refill");
    game.Settle();
    game.DismissPopups();

    // Back to the short interval, so that the missing server clock is what stops this purchase and
    // not the price.
    GlobalConfig::RemoteConfig().fuel.time = 600;
    DisconnectServerClock();
    OpenRefill();
    game.Tap("Refill");
    game.WaitFor<Popup_Confirm>();
    game.Press(Key::Escape);
    game.Settle();
    EXPECT_EQ(game.TryFind("Popup_FuelTimerSkip"), nullptr);
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(Profile::Fuel(), 0);
}

TEST_F(Fuel, AnAdvertPaysAfterItsPopupHasGoneAndCoolsEveryButtonDown)
{
    OpenRefill();
    // The reference is held because the popup is closed while the advert still runs, and the
    // reward must arrive all the same.
    const Ref<Popup_FuelTimerSkip> popup = GameDriver::Showing<Popup_FuelTimerSkip>();
    DoubleTap("Advert/Watch");
    popup->Back();
    game.Wait(Popup_Advert::Duration + 1);
    EXPECT_EQ(Profile::Fuel(), 1);

    // The cooldown is shared: an advert watched for fuel also takes the watch button from the
    // boxes and leaves just under two minutes on their display.
    game.Open<State_LoadingBox>();
    EXPECT_EQ(game.TryFind("PitBox/Watch"), nullptr);
    EXPECT_THAT(game.TextOf("PitBox/CoolDown"), testing::StartsWith("00:01:5"));
}

class FreeBoxes : public EconomyGame {
protected:
    FreeBoxes()
    {
        // Without cards the payment is predictable: a box pays 100 the first time in a day and
        // 2'000'000 the second.
        const Config::Models::LoadingBox coinsOnly{
            .gemPrice = 30, .nextTime = 600, .dailyCount = 2, .cardChance = 0, .coinValues = {100, 2'000'000}};
        GlobalConfig::Instance().shop.loadingBoxPackage = {coinsOnly, coinsOnly};
    }

    /// Answers the coins that were paid, which must be those shown.
    int Collect(std::string_view button)
    {
        const int before = Profile::Coins();
        // Tapped twice, so a box that paid for both taps would fail the comparison with the amount
        // shown.
        DoubleTap(button);
        game.WaitFor<Popup_Rewards>();
        game.Wait(2);
        EXPECT_EQ(NumberOn("Popup_Rewards/Coins/Amount"), Profile::Coins() - before);
        game.DismissPopups();
        return Profile::Coins() - before;
    }

    // The extra 1.1 s of play give a screen that is already open more than a full second to take
    // in the new time.
    void Skip(int seconds)
    {
        game.Skip(seconds);
        game.Wait(1.1f);
    }
};

TEST_F(FreeBoxes, RunOutForTheDayAndReturnWithTheNextOnAnOpenScreen)
{
    game.Open<State_LoadingBox>();
    EXPECT_EQ(game.TryFind("PitBox/Open"), nullptr);
    Skip(Hour);
    EXPECT_EQ(Collect("PitBox/Open"), 100);
    Skip(600);
    EXPECT_EQ(Collect("PitBox/Open"), 2'000'000);
    // With both boxes of the day used, the timer runs to the end of the day instead of the usual
    // 600 s.
    EXPECT_EQ(Remaining(Timer::FreeBoxItem0), TimerManager::SecondsToEndOfDay());

    Skip(TimerManager::SecondsToEndOfDay() + 1);
    Collect("PitBox/Open");
    EXPECT_EQ(game.TextOf("PitBox/Left"), "1 of 2 left today");
    EXPECT_THAT(Remaining(Timer::FreeBoxItem0), testing::AllOf(testing::Gt(580), testing::Le(600)));
    Collect("PodiumBox/Open");
    // Four boxes were opened in all, but only the two since the day changed are counted, one from
    // each kind.
    EXPECT_EQ(Profile::UsedFreeItem(), 2);
}

TEST_F(FreeBoxes, OpenEarlyForGemsOrAnAdvertWithoutTouchingTheTimer)
{
    game.Open<State_LoadingBox>();
    const int gems = Profile::Gems();
    EXPECT_EQ(NumberOn("PodiumBox/Price"), 30);
    // Both early boxes pay the first value, 100, and leave the count of free boxes at 0.
    EXPECT_EQ(Collect("PodiumBox/Buy"), 100);
    EXPECT_EQ(Collect("PitBox/Watch"), 100);
    EXPECT_EQ(Profile::Gems(), gems - 30);
    EXPECT_EQ(Remaining(Timer::FreeBoxItem1), TimerManager::SecondsToEndOfDay());
    EXPECT_EQ(Profile::UsedFreeItem(), 0);
}

TEST_F(FreeBoxes, OneThatCanYieldNothingIsNotOffered)
{
    // With a card chance of 0 and no coin values left, nothing remains to be won. The list is
    // cleared before the screen opens.
    GlobalConfig::Instance().shop.loadingBoxPackage[1].coinValues.clear();
    game.Open<State_LoadingBox>();
    EXPECT_NE(game.TryFind("PitBox"), nullptr);
    EXPECT_EQ(game.TryFind("PodiumBox"), nullptr);
}

TEST_F(Fuel, LeavingSchedulesTheNotificationsThatAreDueAndSwitchedOn)
{
    using namespace Halvik::Services;
    struct Recorder final : DesktopServices {
        void Schedule(Notification sent) override
        {
            // Keeps the delay from now in seconds. Titles are the keys, so a second notification
            // with the same title replaces the first.
            delays[sent.title] = (sent.fireTimeMilliseconds - Time::UtcMilliseconds()) / 1000;
        }
        std::map<std::string, std::int64_t> delays;
    };
    NativeServices::Install(std::make_unique<Recorder>());
    // 4 of 20 units with 600 s to the next leave 16 intervals, which gives the 9600 s expected
    // below.
    FuelSystem::Compute(4);
    TimerManager::Set(Timer::FreeBoxItem0, 1200);
    // The earlier of the two box timers decides, hence 900 and not 1200.
    TimerManager::Set(Timer::FreeBoxItem1, 900);
    TimerManager::Set(Timer::BlackMarketShopTimer, 300);
    TimerManager::Remove(Timer::LeagueTotal);
    TimerManager::Set(Timer::DailyRaces, Hour);
    // With this switched off, the 300 s and one hour timers must not show up among the delays.
    GameSettings::SetIsCommonsNotificationActive(false);
    game.SetPaused(true);

    using Halvik::Localization::LocalKit::Get;
    EXPECT_THAT(static_cast<Recorder&>(NativeServices::Get()).delays,
                testing::UnorderedElementsAre(testing::Pair(Get(111080), 9600), testing::Pair(Get(111081), 900)));
}

} // namespace
