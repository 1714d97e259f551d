// What the packaged numbers must keep true, whoever retunes them.

#include "data/DataFixture.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/racers/RacerFactory.h"
#include "race/network/PlayNetwork.h"
#include "server/game/store/League.h"

using Economy = DataFixture;

// An empty or shortened list would pass both loops, so the log is searched for skipped entries
// before the packages are looked at.
TEST_F(Economy, NoPackageIsDroppedOrBeyondWhatTheShopPays)
{
    const Config::Models::RemoteData& remote = GlobalConfig::RemoteConfig();
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("Skipped")));
    EXPECT_EQ(remote.drivers.size(), 4);
    for (const auto& package : remote.coinPackages)
        EXPECT_TRUE(package->price >= 50 && package->amount <= 900000) << package->price;
    for (const auto& package : remote.combinedPackages)
        EXPECT_TRUE(package->price >= 100 && package->coin <= 300000) << package->price;
}

// Finds the most gems a card can return and the most gems a coin can become, then values every
// package and box at those two bounds. The racers loop must therefore finish before the others
// start.
TEST_F(Economy, NoTradeMakesAProfit)
{
    const Config::Models::Shop& shop = GlobalConfig::Shop();
    const Config::Models::RemoteData& remote = GlobalConfig::RemoteConfig();
    double dearestCard = 0;
    // Coins become gems only by buying a card on the black market and selling it.
    double gemsPerCoin = 0;
    for (const RacerGlobalConfigs::Racer& car : RacerGlobalConfigs::Data().racers) {
        // Rounding up and adding one keeps the estimate above the exact product: a factor of 0.5
        // and a price of 101 give 50.5, then 51, then 52.
        const double sale = std::ceil(shop.inventorySellFactor * static_cast<float>(car.price)) + 1;
        // The factor counts in thousandths, so a price of 100 with a factor of 800 costs 80. With
        // a sale of 52 and a gemToCoin of 100, a coin is then worth 52 / 8000 = 0.0065 gems.
        const int purchase = RoundToInt(car.price * remote.blackMarket.basePriceFactor * 0.001);
        EXPECT_LT(sale, purchase) << car.name;
        dearestCard = std::max(dearestCard, sale);
        gemsPerCoin = std::max(gemsPerCoin, sale / (purchase * shop.gemToCoin));
    }
    for (const auto& package : remote.coinPackages)
        EXPECT_LT(package->amount * gemsPerCoin, package->price);
    for (const auto& package : remote.combinedPackages)
        EXPECT_LT(package->coin * gemsPerCoin + package->racers * dearestCard, package->price);
    for (const Config::Models::LoadingBox& box : shop.loadingBoxPackage) {
        // Each kind of prize counts at its best value. The chances are weights that need not add
        // up to one, hence the division by their sum: weights 1, 2, 1 with prizes worth 52, 20 and
        // 6.5 gems average 98.5 / 4, about 24.6.
        const double best = box.cardChance * dearestCard + box.gemChance * std::ranges::max(box.gemValues) +
                            box.coinChance * std::ranges::max(box.coinValues) * gemsPerCoin;
        EXPECT_LT(best / (box.cardChance + box.gemChance + box.coinChance), box.gemPrice);
    }
}

TEST_F(Economy, NoMissionIsFree)
{
    constexpr int FirstOneRaceGoal = 3;
    constexpr double SmallestScale = 0.4;
    const auto& chances = GlobalConfig::DailyMissions();
    EXPECT_GT(chances.itemCount.Evaluate(0), 0);
    for (int set = 0; set < DailyMission::SetCount; ++set) {
        int oneRaceTickets = 0;
        for (int goal = 0; goal < DailyMission::Data::Count; ++goal) {
            const DailyMission::Values& range = chances[set][goal];
            // Only goals from index 3 on count here, and by their lower bound, so each set needs
            // at least one of them with x above zero.
            oneRaceTickets += goal >= FirstOneRaceGoal ? range.x : 0;
            // A goal whose x is zero is excused. Otherwise y must survive the smallest scale: 2
            // gives 0.8 and rounds to 1, while 1 gives 0.4 and rounds to 0.
            EXPECT_TRUE(range.x == 0 || RoundToInt(range.y * SmallestScale) >= 1) << set << " " << goal;
        }
        EXPECT_GT(oneRaceTickets, 0) << set;
    }
}

TEST_F(Economy, EveryLeagueIsCompleteAndWithinTheServersLimits)
{
    using Leagues = GlobalConfig::Leagues;
    EXPECT_EQ(Leagues::RaceRewards().size(), Leagues::Infos().size());
    EXPECT_EQ(Leagues::LeagueRewards().size(), Leagues::Infos().size());
    EXPECT_EQ(GlobalFactory::Instance().leagues.size(), Leagues::Infos().size());
    for (int league = 0; league < Leagues::Count(); ++league) {
        const auto& info = Leagues::GetInfo(league);
        // The start score must lead back to its own league, so two leagues cannot share one.
        EXPECT_EQ(Leagues::GetIndex(info.startScore, 1), league);
        EXPECT_TRUE(info.positionScores.x <= 100 && info.positionScores.w >= -100);
        // The server refuses a score that rises faster than races can be run.
        const auto& points = info.positionScores;
        EXPECT_LE(std::max({points.x, points.y, points.z, points.w}), GameServer::League::RaceGain) << league;
        // Leagues from 4 upwards share one text, so league 6 looks for league_4.
        EXPECT_TRUE(Halvik::Localization::LocalKit::Exist(fmt::format("league_{}", std::min(league, 4))));
    }
    EXPECT_GE(GlobalConfig::Race().maxTime + PlayNetwork::additionalWaitTime, GameServer::League::ShortestRaceSeconds);
    for (const Config::Models::Chat& chat : GlobalConfig::Chats())
        EXPECT_EQ(GlobalConfig::GetChat(chat.Index()), chat.preview);
}

TEST_F(Economy, EveryCarCanRace)
{
    const Config::Models::Race& race = GlobalConfig::Race();
    EXPECT_GE(race.nosTrafficCurve.Evaluate(1), 1);
    // The loop below sees only the cars that were built, so a row lost on the way has to show up
    // here.
    ASSERT_EQ(RacerFactory::Racer::All().size(), RacerGlobalConfigs::Data().racers.size());
    for (const RacerConfig* car : RacerFactory::Racer::All()) {
        // Below this the tank would drain by itself.
        EXPECT_GT(car->ComputeNitro(0), 0.382f) << car->Name();
        EXPECT_GT(race.GetGroupMaxSpeed(car->GroupId()), race.startSpeed);
        EXPECT_TRUE(car->MinPower() > 950 && car->MaxPower() < 5600) << car->Name();
    }
}
