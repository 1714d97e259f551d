/*
 * Checks the rules of the shop, the daily missions, the hired drivers and the VIP key against
 * exact numbers. Most tests change the shared configuration or a live mission in place, move the
 * game's clock with Skip and then ask the logic again. Purchases go straight to
 * ShopLogic::Purchased, and races are reported as finished without being run.
 */
#include "app/Game.h"
#include "data/racers/RacerFactory.h"
#include "garage/drivers/DriversLogic.h"
#include "garage/economy/EconomyGame.h"
#include "garage/missions/CreateMission.h"
#include "garage/missions/DailyMissionsLogic.h"
#include "garage/shop/ShopLogic.h"
#include "garage/shop/SpecialOffer.h"
#include "garage/vip/VipRoom.h"
#include "race/RaceInfo.h"

namespace {

using namespace Config::Models;
namespace Offer = ShopLogic::SpecialOffer;
constexpr int Hour = TimerManager::SecondsPerHour;
constexpr int Day = TimerManager::SecondsPerDay;

// Adds as many cards as the racer needs in full, which is what makes it owned.
void Unlock(int racerId)
{
    Profile::Racers::AddCards(racerId, RacerFactory::Racer::GetConfig(racerId)->CardCount());
}

class ShopRules : public EconomyGame {
protected:
    /// The veteran has none of these cars, and drives an earlier one.
    ShopRules()
    {
        packages = {Package({10, 20, 30}), Package({370, 380, 9999}), Package({370, 380, 390}),
                    Package({400, 420, 430})};
        Offer::Purchased();
    }

    static Shared<SpecialPackage> Package(Vec3i racerIds)
    {
        return std::make_shared<SpecialPackage>(SpecialPackage{{.sku = "pack"}, 20'000, 3'000'000, 2, racerIds});
    }

    // Time alone does not change the current offer here: Refresh has to run after the skip. Zero
    // seconds just evaluates the present state again.
    Shared<SpecialPackage> OfferAfter(int seconds)
    {
        game.Skip(seconds);
        Offer::Refresh();
        return Offer::CurrentPackage();
    }

    // Refers to the game's own list, so assigning to it or resizing it changes what the shop
    // offers.
    std::vector<Shared<SpecialPackage>>& packages = GlobalConfig::RemoteConfig().specialPackages;
    const SpecialOffers& settings = GlobalConfig::RemoteConfig().specialOffers;
};

TEST_F(ShopRules, LabelsAndPartPrices)
{
    packages[0]->price = 199;
    packages[0]->discount = 50;
    packages[1]->discount = 100;
    ShopLogic::Initialize();
    EXPECT_EQ(packages[0]->storePriceLabel, "$1.99");
    EXPECT_EQ(packages[0]->storeDiscountLabel, "%50 Discount!");
    // The price before the discount is worked back from the present one: 199 cents at half price
    // give 3.98, shown as 4.00.
    EXPECT_EQ(packages[0]->storeLastPriceLabel, "instead of 4.00");
    // At 100 percent nothing is left to divide by, so the label shows zero.
    EXPECT_EQ(packages[1]->storeLastPriceLabel, "instead of 0.00");

    const RacerConfig& car = *RacerFactory::Racer::GetConfig(10);
    // The factors are 0.1 and a step of 0.05: package 2 costs 10 percent of the car and package 3
    // costs 15. A count of 0 in the settings must still leave a price above zero.
    EXPECT_EQ(ShopLogic::GetCustomPackagePrice(2, {3, 0.1f, 0.05f}, car), car.Price() * 10 / 100);
    EXPECT_EQ(ShopLogic::GetCustomPackagePrice(3, {3, 0.1f, 0.05f}, car), car.Price() * 15 / 100);
    EXPECT_GT(ShopLogic::GetCustomPackagePrice(3, {0, 0.1f, 0.05f}, car), 0);
}

TEST_F(ShopRules, OffersRotateByTimeAndByRaces)
{
    // Five seconds before the timeout there is no offer, and at the timeout there is one, which
    // fixes the limit exactly.
    EXPECT_EQ(OfferAfter(settings.timeout - 5), nullptr);
    EXPECT_EQ(OfferAfter(5), packages[2]);
    // The wait counts from the expiry, not from the player's return.
    EXPECT_EQ(OfferAfter(settings.duration + settings.timeout - 5), nullptr);
    EXPECT_EQ(OfferAfter(5), packages[3]);

    // An offer ends as soon as all of its cars are owned, although its time is not over.
    for (const int racerId : Offer::Racers(*packages[3]))
        Unlock(racerId);
    EXPECT_EQ(OfferAfter(0), nullptr);
    const int upgradesToBuy = RacerFactory::Racer::GetConfig(Profile::Racers::CurrentId())->MaxUpgradeLevel();
    // The wait after a purchase grows with the upgrades the current car still lacks. The total is
    // set one race short of it, and buying a single nitro level then takes one off the wait, so
    // the offer appears without another race.
    Profile::SetTotalRaces(Profile::TotalRaces() + settings.waitAfterPurchased + upgradesToBuy - 1);
    EXPECT_EQ(OfferAfter(0), nullptr);
    Profile::Racers::GetCurrentProfile()->Level().SetNitro(1);
    EXPECT_EQ(OfferAfter(0), packages[2]);

    // Leaves only the first two packages, neither of which qualifies, so there is no offer at all.
    packages.resize(2);
    EXPECT_EQ(OfferAfter(0), nullptr);
}

TEST_F(ShopRules, ASpecialPackageGrantsAllOfItsMoneyAndOnlyACarThatIsLacking)
{
    // Leaves 380 as the only car lacking, which is enough for the package to be offered.
    Unlock(370);
    Unlock(390);
    ASSERT_EQ(OfferAfter(Day), packages[2]);
    const auto [gems, coins] = Money();
    ShopLogic::Purchased(*packages[2]);
    EXPECT_EQ(Money(), Wallet(gems + 20'000, coins + 3'000'000));
    EXPECT_EQ(Offer::CurrentPackage(), nullptr);
    EXPECT_NE(game.TryFind("Popup_Rewards/Purchase"), nullptr);

    // A second purchase finds all three cars owned. The counts must equal the full number of cards
    // exactly, so nothing was added on top.
    ShopLogic::Purchased(*packages[2]);
    for (const int racerId : Offer::Racers(*packages[2]))
        EXPECT_EQ(Profile::Racers::GetCollectedCards(racerId), RacerFactory::Racer::GetConfig(racerId)->CardCount());

    const int capacity = Profile::FuelCapacity();
    ShopLogic::Purchased(FuelPackage{{.amount = 5}});
    // Bought fuel goes above the capacity instead of being cut off at it.
    EXPECT_EQ(Profile::Fuel(), capacity + 5);
}

class MissionRules : public EconomyGame {
protected:
    // Reports a finished race by its stats alone. No race logic is set, so only the listeners of
    // the event react, and the stats must be in place before it is raised.
    static void Race(RaceInfo::Mode mode, const RaceInfo::Stats& stats)
    {
        RaceInfo::Reset(mode, nullptr);
        RaceInfo::Player->stats = stats;
        Halvik::Game::Events::CallRaceFinished();
    }

    // Shares the first live mission, so a test that assigns to it changes the one the game keeps
    // score on. After a reload or a new day the list has to be asked again.
    const Shared<DailyMission> mission = DailyMissionsLogic::Missions().at(0);
};

TEST_F(MissionRules, AOneRaceMissionWantsItAllInOneCleanRaceOfItsKind)
{
    *mission = {.forceOneRace = true, .forceNoCrash = true, .league = {.outpaces = {.y = 10}}};
    // Each of these three breaks one condition: a crash, 9 outpaces instead of 10, and the wrong
    // mode. Progress is in x and the target in y, and x stays 0 because a failed race leaves no
    // partial progress.
    Race(RaceInfo::Mode::Leagues, {.totalCrashes = 1, .totalOutpaces = 12});
    Race(RaceInfo::Mode::Leagues, {.totalOutpaces = 9});
    Race(RaceInfo::Mode::Ladder, {.totalOutpaces = 12});
    EXPECT_EQ(mission->league.outpaces.x, 0);
    EXPECT_FALSE(DailyMissionsLogic::IsAccomplished(*mission));
    Race(RaceInfo::Mode::Leagues, {.totalOutpaces = 10});
    EXPECT_TRUE(DailyMissionsLogic::IsAccomplished(*mission));
}

TEST_F(MissionRules, ProgressIsSavedAndALossKeepsTheWinsInARow)
{
    *mission = {};
    // Rank 0 is a win, so five races hold four wins. The loss in the middle parts them into two
    // runs of two, and the saved run is 2, not 4.
    for (const int rank : {0, 0, 2, 0, 0})
        Race(RaceInfo::Mode::Story, {.playerRank = rank});
    DailyMissionsLogic::Load();
    const DailyMission::Data total = DailyMissionsLogic::Missions().at(0)->total;
    EXPECT_THAT((std::array{total.races.x, total.wins.x, total.sequentialWin.x}), testing::ElementsAre(5, 4, 2));
}

TEST_F(MissionRules, EachPaysOnceAndOnlyOnItsDay)
{
    const Wallet paid{Profile::Gems() + mission->rewardGems, Profile::Coins() + mission->rewardCoins};
    // Makes sure that the mission pays something, or the equal sums below would prove nothing.
    ASSERT_NE(paid, Money());
    DailyMissionsLogic::ClaimReward(*mission);
    DailyMissionsLogic::ClaimReward(*mission);
    EXPECT_EQ(Money(), paid);
    EXPECT_EQ(Profile::ChallengesLevel(), 1);

    game.Skip(TimerManager::SecondsToEndOfDay() - 1);
    // Held across the change of day, so the old mission can still be claimed after the list has
    // been renewed. That claim must pay nothing.
    const Shared<DailyMission> unclaimed = DailyMissionsLogic::Missions().at(1);
    EXPECT_TRUE(DailyMissionsLogic::Missions().at(0)->claimedReward);
    game.Skip(2);
    EXPECT_FALSE(DailyMissionsLogic::Missions().at(0)->claimedReward);
    DailyMissionsLogic::ClaimReward(*unclaimed);
    EXPECT_EQ(Money(), paid);
}

TEST(MissionTargets, TakeTheirLargerScaleAtLevelFifty)
{
    DailyMissionChances chances;
    // Only nitro is given chances, and in every set, so whichever set is drawn the target can be
    // found as the largest nitro value.
    for (int set = 0; set < DailyMission::SetCount; ++set)
        chances[set].nitro = {.x = 1, .y = 10, .z = 10};
    // A chance of 0 or 100 fixes whether the mission must be done in one race, and a fresh
    // generator for each row gives each the same sequence. Levels 49 and 50 lie on either side of
    // the change of scale.
    for (const auto& [oneRaceChance, level, target] : {std::array{0, 49, 8}, {0, 50, 30}, {100, 49, 4}, {100, 50, 7}}) {
        chances.forceOneRaceChance = oneRaceChance;
        Random generator;
        const DailyMission mission = DailyMissionsLogic::CreateMission(level, chances, generator);
        int largest = 0;
        for (int set = 0; set < DailyMission::SetCount; ++set)
            largest = std::max(largest, mission[set].nitro.y);
        EXPECT_EQ(largest, target);
    }
}

using DriverRules = EconomyGame;

TEST_F(DriverRules, EarningsGrowWithHoursAndPowerUntilTheHireEnds)
{
    DriverPackage& driver = *GlobalConfig::RemoteConfig().drivers.at(0);
    driver.perHours = 100;
    int least = 0;
    int most = 0;
    DriversLogic::FindGroupPowerRange(driver.Group(), least, most);
    ShopLogic::Purchased(driver);
    EXPECT_FALSE(DriversLogic::IsNotified());

    game.Skip(Day + 5 * Hour);
    EXPECT_TRUE(DriversLogic::IsNotified());
    const DriversLogic::Reward half = DriversLogic::ComputeReward(driver, (least + most) / 2);
    // Power halfway between least and most wins half of the races: 340 split into 170 and 170.
    EXPECT_THAT((std::array{half.races, half.wins, half.loses}), testing::ElementsAre(340, 170, 170));
    // Power below the range earns 0 and never a negative sum.
    for (const auto& [power, coins] : {std::pair{0, 0}, {least - 50, 0}, {most + 500, 1700}})
        EXPECT_EQ(DriversLogic::ComputeReward(driver, power).coins, coins);

    // Three days and twenty hours have now passed and the hire still runs. Six more days take it
    // past its end, but what was earned until then stays to be collected.
    game.Skip(2 * Day + 15 * Hour);
    EXPECT_EQ(DriversLogic::ComputeReward(driver, most).coins, 4800);
    EXPECT_TRUE(DriversLogic::IsHired(driver));
    game.Skip(6 * Day);
    EXPECT_FALSE(DriversLogic::IsHired(driver));
    EXPECT_EQ(DriversLogic::ComputeReward(driver, most).coins, 8400);
    EXPECT_TRUE(DriversLogic::IsNotified());

    // Without a car of the class there is nothing to collect.
    while (const Shared<RacerProfile> racer = DriversLogic::FindBestRacerInGroup(driver.Group()))
        racer->SetCards(0);
    // The loop ends because a racer without cards is no longer found. The earnings are still
    // there, but the notice needs a car of the class.
    EXPECT_FALSE(DriversLogic::IsNotified());
    // Once the hire is over, resetting the race time removes the timer instead of starting it
    // again.
    DriversLogic::ResetRaceTime(driver);
    EXPECT_FALSE(TimerManager::Exist(Timer::Drivers));
}

TEST_F(DriverRules, ATimerThatStartsAheadOfTheClockHasEarnedNothing)
{
    const DriverPackage& driver = *GlobalConfig::RemoteConfig().drivers.at(0);
    ShopLogic::Purchased(driver);
    // As when the timer was started on a device clock that ran ahead, and the server's time has come since.
    TimerManager::Set(Timer::Drivers, 0, TimerManager::ServerSeconds() + Day);
    int least = 0;
    int most = 0;
    DriversLogic::FindGroupPowerRange(driver.Group(), least, most);
    // The start lies a day in the future, so the elapsed time would be negative. It counts as 0,
    // which leaves no races and no notice.
    EXPECT_EQ(DriversLogic::GetRacingSeconds(driver), 0);
    EXPECT_EQ(DriversLogic::ComputeReward(driver, most).races, 0);
    EXPECT_FALSE(DriversLogic::IsNotified());
}

TEST(VipRoomKey, IsTheNameInBaseTwentySixDoubled)
{
    // Some letters are swapped for digits first: q becomes 0, u becomes 4 and z becomes 9, while i
    // stays.
    EXPECT_EQ(VipRoom::FixUsername("quiz"), "04i9");
    // The letters count on from 9, so a is 10 and b is 11: "ba" gives 11 * 26 + 10 = 296, doubled
    // 592. A capital letter gives -2, and so does "10000000", whose value of 26 to the seventh,
    // about 8 billion, does not fit in 32 bits.
    for (const auto& [name, key] : {std::pair{"ba", 592}, {"q", 0}, {"A", -2}, {"10000000", -2}})
        EXPECT_EQ(VipRoom::ConvertUsername(name), key) << name;
}

} // namespace
