// How hard the races are for three kinds of player on the real game: a beginner, a good driver and one who touches
// nothing. The short form plays five seeds a case; OUTPACE_SOAK=2 plays the ten behind the table in
// docs/economy.md, which the tests print.

#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "driver/ChildProcess.h"
#include "driver/RaceDriver.h"
#include "engine/base/Files.h"
#include "garage/fuel/FuelSystem.h"
#include "menus/league/State_LeagueStart.h"
#include "menus/modes/RaceSetup.h"
#include "menus/modes/State_StairyRaces.h"
#include "race/modes/RaceLogic_Ladder.h"
#include "race/modes/RaceLogic_Story.h"
#include "race/playing/State_Playing.h"
#include "services/ads/AdLogic.h"
#include "support/Soak.h"

#include <gmock/gmock.h>

#include <limits>
#include <sstream>

namespace {

using Pilot = RaceDriver::Pilot;
using Halvik::GameManager;

/// Monday, 4 January 2027, at noon. Each seed starts a day later, which changes the traffic as well as the dice.
constexpr std::int64_t FirstLaunch = 1'799'064'000;
constexpr std::int64_t Day = 86'400;
/// A lead held this long before the end ought to win.
constexpr float LateSeconds = 12.6f;

struct Outcome {
    bool isWin = false;
    /// Metres ahead of the next car at the finish, or behind the car in front when negative.
    float margin = 0;
    int crashes = 0;
    /// The same, LateSeconds before the end.
    float lateLead = 0;
    /// What the race paid.
    int coins = 0;
};

float LeadOverTheField()
{
    float best = -std::numeric_limits<float>::infinity();
    for (const auto& racer : RaceInfo::players)
        if (racer != RaceInfo::Player)
            best = std::max(best, racer->position);
    return RaceInfo::Player->position - best;
}

class Contestant : public RaceDriver {
public:
    Contestant(Pilot driving, int seed, Player player)
        : RaceDriver{{.player = player, .driver = {.utcSeconds = FirstLaunch + seed * Day, .seed = seed}}}
    {
        AdLogic::SetTurnOffInterstitial(true);
        pilot = driving;
    }

    /// Drives the race that is starting to its finish, and goes home.
    Outcome Drive()
    {
        Await([] { return GameManager::IsCurrent<State_Playing>(); }, "the race", 120);
        WaitForGreenLight();
        const float lateClock = static_cast<float>(RaceInfo::specs.playDuration) - LateSeconds;
        WaitUntil([&] { return RaceInfo::Stats::globalPlayTime >= lateClock; }, "the last seconds", lateClock);
        const float lateLead = LeadOverTheField();
        WaitForFinish();

        const RaceInfo::Stats& stats = RaceInfo::Player->stats;
        const Outcome outcome{.isWin = stats.IsWinner(),
                              .margin = stats.IsWinner() ? stats.playerBehindDistance : -stats.playerForwardDistance,
                              .crashes = stats.totalCrashes,
                              .lateLead = lateLead};
        LeaveRace();
        DismissPopups();
        return outcome;
    }

    /// Starts a race in that way with a full tank, and drives it.
    Outcome Race(const std::function<void()>& start)
    {
        FuelSystem::Compute(FuelSystem::FullTank);
        const int coins = Profile::Coins();
        start();
        Outcome outcome = Drive();
        outcome.coins = Profile::Coins() - coins;
        return outcome;
    }

    /// The first launch leads through the welcome into the tutorial's race.
    void PlayTheTutorial()
    {
        Await(
            [&] {
                if (IsTappable("Popup_Tutorial/Next"))
                    Tap("Popup_Tutorial/Next");
                return GameManager::IsCurrent<State_Playing>();
            },
            "the tutorial's race", 120);
        Drive();
    }

    void StartFreeDrive()
    {
        Tap("State_Home/FreeDrive");
        Await([&] { return IsTappable("State_FreeDrive/Start"); }, "the free drive's start");
        Tap("State_FreeDrive/Start");
    }
};

/// As the story's screen starts its next level.
void StartStoryRace()
{
    const auto logic = std::make_shared<RaceLogic_Story>(Profile::StoryLevel());
    RaceSetup::Prepare(RaceInfo::Mode::Story, logic, RaceSetup::TrackOf(logic->levelInfo));
    RaceSetup::Launch();
}

/// As the ladder's screen starts its next rung.
void StartLadderRace()
{
    const auto logic = std::make_shared<RaceLogic_Ladder>(Profile::StairyRaceLevel());
    RaceSetup::Prepare(RaceInfo::Mode::Ladder, logic,
                       RaceSetup::TrackOf(logic->levelInfo, State_StairyRaces::GetMaxPlayers()));
    RaceSetup::Launch();
}

/// The level of speed that the garage asks for before the ladder opens.
void BuyASpeedLevel()
{
    const RacerConfig& car = *RacerFactory::Racer::GetConfig(Profile::Racers::CurrentId());
    RacerLevelData& levels = Profile::Racers::GetCurrentProfile()->Level();
    Profile::ComputeOut("test", "upgrade", [](const Profile::Payment&) {}, {0, car.UpgradeCostSpeed(levels.Speed())});
    levels.SetSpeed(levels.Speed() + 1);
}

enum class Case { FreeDrive, Story, Ladder, League };
constexpr std::array<std::string_view, 4> CaseNames{"first free drive", "first story race", "first ladder rung",
                                                    "league, strongest bots"};
constexpr std::array<std::string_view, 5> PilotNames{"does nothing", "good", "wrecker", "beginner", "shaver"};

using Outcomes = std::map<Case, Outcome>;

/// The journey's first races in their order, the second story race and the upgrade included, since they shape the
/// skill and the car that the ladder meets.
Outcomes PlayTheJourney(Contestant& game)
{
    Outcomes outcomes;
    game.PlayTheTutorial();
    outcomes[Case::FreeDrive] = game.Race([&] { game.StartFreeDrive(); });
    outcomes[Case::Story] = game.Race(StartStoryRace);
    game.Race(StartStoryRace);
    BuyASpeedLevel();
    outcomes[Case::Ladder] = game.Race(StartLadderRace);
    return outcomes;
}

/// A veteran's league race against the bots of a player whose skill has reached its cap.
Outcomes PlayALeagueRace(Contestant& game)
{
    Profile::SetSkillOffset(GlobalConfig::RemoteConfig().abTest.skillRange.valueY);
    return {{Case::League, game.Race([] { State_LeagueStart::StartOnlineGame(Profile::Racers::CurrentGroup()); })}};
}

struct Tally {
    int wins = 0;
    /// Races led LateSeconds before the end, and lost.
    int leadsLost = 0;
    std::vector<float> margins;
    std::vector<float> crashes;
    std::vector<float> coins;

    /// Not a number for none, as when a race could not be played: the checks then fail rather than crash.
    static float Median(std::vector<float> values)
    {
        if (values.empty())
            return std::numeric_limits<float>::quiet_NaN();
        std::ranges::sort(values);
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    void Add(const Outcome& outcome)
    {
        wins += outcome.isWin ? 1 : 0;
        leadsLost += outcome.lateLead > 0 && !outcome.isWin ? 1 : 0;
        margins.push_back(outcome.margin);
        crashes.push_back(static_cast<float>(outcome.crashes));
        coins.push_back(static_cast<float>(outcome.coins));
    }
};

using Tallies = std::map<std::pair<Case, Pilot>, Tally>;

/// Plays each seed in a process of its own, since a game launches only once in a process.
void PlayEverySeed(int seeds, Pilot pilot, GameDriver::Player player, Outcomes (*play)(Contestant&), Tallies& tallies)
{
    const TemporaryFolder notes;
    for (int seed = 1; seed <= seeds; ++seed) {
        const std::string file = fmt::format("{}/{}", notes.Path(), seed);
        const ChildProcess child{[&] {
            Contestant game{pilot, Soak::Seed() * 1000 + seed, player};
            std::string lines;
            for (const auto& [which, outcome] : play(game))
                lines += fmt::format("{} {} {} {} {} {}\n", static_cast<int>(which), outcome.isWin ? 1 : 0,
                                     outcome.margin, outcome.crashes, outcome.lateLead, outcome.coins);
            return Files::Write(file, lines) && game.TakeErrors().empty();
        }};
        ASSERT_TRUE(child.Succeeded()) << PilotNames[static_cast<int>(pilot)] << ", seed " << seed;
        std::istringstream lines{Files::Read(file).value_or("")};
        int which = 0;
        int isWin = 0;
        Outcome outcome;
        while (lines >> which >> isWin >> outcome.margin >> outcome.crashes >> outcome.lateLead >> outcome.coins) {
            outcome.isWin = isWin != 0;
            tallies[{static_cast<Case>(which), pilot}].Add(outcome);
        }
    }
}

void Print(const Tallies& tallies)
{
    std::printf("| Race | Driver | Wins | Median margin | Median crashes | Late leads lost | Median coins |\n");
    for (const auto& [key, tally] : tallies)
        std::printf("| %s | %s | %d of %zu | %.1f m | %.0f | %d | %.0f |\n",
                    CaseNames[static_cast<int>(key.first)].data(), PilotNames[static_cast<int>(key.second)].data(),
                    tally.wins, tally.margins.size(), Tally::Median(tally.margins), Tally::Median(tally.crashes),
                    tally.leadsLost, Tally::Median(tally.coins));
    std::fflush(stdout);
}

/// Every kind of player in turn, so many seeds each.
Tallies PlayersOf(GameDriver::Player player, Outcomes (*play)(Contestant&), int seeds)
{
    Tallies tallies;
    for (const Pilot pilot : {Pilot::Beginner, Pilot::Racer, Pilot::None})
        PlayEverySeed(seeds, pilot, player, play, tallies);
    Print(tallies);
    return tallies;
}

int WinsOf(Tallies& tallies, Case which, Pilot pilot)
{
    return tallies[{which, pilot}].wins;
}

TEST(Difficulty, ABeginnerWinsMostOfTheFirstRacesAndDoingNothingWinsNone)
{
    const int seeds = Soak::Rounds(5);
    Tallies tallies = PlayersOf(GameDriver::Player::AsSaved, PlayTheJourney, seeds);
    // Each race on its own, since a beginner who loses any one of them again and again is stuck there.
    int idleWins = 0;
    for (const Case which : {Case::FreeDrive, Case::Story, Case::Ladder}) {
        EXPECT_GE(WinsOf(tallies, which, Pilot::Beginner), 2 * seeds / 5) << CaseNames[static_cast<int>(which)];
        idleWins += WinsOf(tallies, which, Pilot::None);
        // The good driver is the one of the table only while it keeps clear of the traffic.
        EXPECT_EQ(Tally::Median(tallies[{which, Pilot::Racer}].crashes), 0) << CaseNames[static_cast<int>(which)];
    }
    EXPECT_EQ(idleWins, 0);
}

TEST(Difficulty, TheStrongestBotsAreAMatchForAGoodDriverAndTooMuchForABeginner)
{
    const int seeds = Soak::Rounds(5);
    Tallies tallies = PlayersOf(GameDriver::Player::Veteran, PlayALeagueRace, seeds);
    // A match, neither out of reach nor a walkover.
    EXPECT_THAT(WinsOf(tallies, Case::League, Pilot::Racer),
                testing::AllOf(testing::Ge(2 * seeds / 5), testing::Le(4 * seeds / 5)));
    EXPECT_LE(WinsOf(tallies, Case::League, Pilot::Beginner), seeds / 4);
    EXPECT_EQ(WinsOf(tallies, Case::League, Pilot::None), 0);
    EXPECT_EQ(Tally::Median(tallies[{Case::League, Pilot::Racer}].crashes), 0);
    EXPECT_GT(Tally::Median(tallies[{Case::League, Pilot::Racer}].margins),
              Tally::Median(tallies[{Case::League, Pilot::Beginner}].margins) + 10);
}

} // namespace
