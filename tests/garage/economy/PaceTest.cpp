// How the first hour feels to a player who pays nothing, by the game's own rules and the packaged numbers.

#include "data/DataFixture.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "garage/missions/CreateMission.h"
#include "garage/missions/DailyMissionsLogic.h"
#include "race/modes/RaceLogic_FreeDrive.h"
#include "race/modes/RaceLogic_Tutorial.h"

namespace {

using EconomyPace = DataFixture;
constexpr int FirstRaces = 15;

// Finishes a race without driving it: the stats are put in place by hand and OnFinished then pays
// by the given rules. They must be set after Reset, which starts the race information afresh, and
// before OnFinished. Rank 0 is the first place.
template <class Rules>
void Race(RaceInfo::Mode mode, int rank)
{
    RaceInfo::Reset(mode, std::make_shared<Rules>());
    RaceInfo::Player->stats = {.playerRank = rank,
                               .totalCrashes = 3,
                               .totalOutpaces = 12,
                               .totalOutpacesPerfect = 3,
                               .totalNitroBoosts = 1,
                               .playerBehindDistance = 10};
    // The car's profile is dereferenced, so it is attached only when a current car exists.
    if (Profile::Racers::CurrentId() > 0)
        RaceInfo::Player->data = std::make_shared<PlayerData>("", 0, 0, 0, *Profile::Racers::GetCurrentProfile());
    RaceInfo::logic->OnFinished(false);
}

/// Buys the starter's speed, nitro and steering in turn, for as long as the coins last. Answers how many.
int BuyUpgrades()
{
    const RacerConfig& car = *RacerFactory::Racer::GetConfig(Profile::Racers::DefaultRacerId);
    RacerLevelData& levels = Profile::Racers::GetById(car.Id())->Level();
    for (int bought = 0;; ++bought) {
        // Steering comes last in the turn, so its level tells which round is running. With speed,
        // nitro and steering at 0, 0, 0 speed is next, at 1, 0, 0 nitro, at 1, 1, 0 steering, and
        // 1, 1, 1 starts over with speed.
        const int level = levels.Steering();
        const bool isSpeed = levels.Speed() == level;
        const bool isNitro = !isSpeed && levels.Nitro() == level;
        const int price = isSpeed   ? car.UpgradeCostSpeed(level)
                          : isNitro ? car.UpgradeCostNitro(level)
                                    : car.UpgradeCostSteering(level);
        // Stops when the part in turn is too dear, even if another would be affordable, and ends
        // at the top level, when all three are full.
        if (level == car.MaxUpgradeLevel() || price > Profile::Coins())
            return bought;
        Profile::ComputeOut("", "", [](const Profile::Payment&) {}, {0, price});
        (levels.*(isSpeed   ? &RacerLevelData::SetSpeed
                  : isNitro ? &RacerLevelData::SetNitro
                            : &RacerLevelData::SetSteering))(level + 1);
    }
}

bool HasCarAboveTheStarter()
{
    return Profile::Racers::FindLastUnlocked()->Id() > Profile::Racers::DefaultRacerId;
}

// Free drives pay least, and the boxes, the missions and the wheel come on top: so this is the slowest way to play.
TEST_F(EconomyPace, FreeDrivesAloneBringUpgradesAndASecondCar)
{
    constexpr int Players = 200;
    int upgrades = 0;
    int withSecondCar = 0;
    for (int player = 0; player < Players; ++player) {
        Profile::Reset();
        // A seed of its own for each player makes the outcome the same on every run.
        Random::Shared().Seed(player);
        Race<RaceLogic_Tutorial>(RaceInfo::Mode::Tutorial, 0);
        // Upgrades paid for by the tutorial are not counted, since the figure below is divided
        // over free drives alone.
        BuyUpgrades();
        for (int race = 0; race < FirstRaces; ++race) {
            // Ranks go 0, 1, 2 in turn, so fifteen races give five of each.
            Race<RaceLogic_FreeDrive>(RaceInfo::Mode::FreeDrive, race % 3);
            upgrades += BuyUpgrades();
        }
        withSecondCar += HasCarAboveTheStarter() ? 1 : 0;
    }
    // There are 3,000 races in all, so the allowed two to three races for an upgrade mean 1,000 to
    // 1,500 upgrades.
    const double racesPerUpgrade = static_cast<double>(Players * FirstRaces) / upgrades;
    std::printf("An upgrade every %.2f races; %d of %d players have a better car.\n", racesPerUpgrade, withSecondCar,
                Players);
    EXPECT_TRUE(racesPerUpgrade >= 2 && racesPerUpgrade <= 3);
    EXPECT_GE(withSecondCar, Players * 9 / 10);
}

TEST_F(EconomyPace, NoDrawnMissionIsDoneBeforeItBegins)
{
    Random generator;
    // Levels 0 to 99 each come up fifty times, with one generator running on so that the draws
    // differ.
    for (int draw = 0; draw < 5000; ++draw) {
        const DailyMission mission =
            DailyMissionsLogic::CreateMission(draw % 100, GlobalConfig::DailyMissions(), generator);
        ASSERT_FALSE(DailyMissionsLogic::IsAccomplished(mission)) << ToJson(mission);
    }
}

} // namespace
