/*
 * Runs the race modes' logic directly and checks what a race does to the profile, the bots and the
 * rewards. Begin puts a mode's logic and a stock player into the global RaceInfo; Finish then
 * writes a place into the player's stats and calls that logic's OnFinished; the tests read the
 * outcome from Profile or RaceInfo::result. MakeBot and Finish work on whatever RaceInfo holds, so
 * Begin has to come first. Profile and GlobalConfig are global as well, so tests set the values
 * they depend on before the logic is built.
 */
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "data/story/ChapterConfig.h"
#include "driver/GameDriver.h"
#include "garage/timers/TimerManager.h"
#include "race/modes/RaceLogic_Daily.h"
#include "race/modes/RaceLogic_FreeDrive.h"
#include "race/modes/RaceLogic_Friends.h"
#include "race/modes/RaceLogic_Ladder.h"
#include "race/modes/RaceLogic_League.h"
#include "race/modes/RaceLogic_Story.h"
#include "race/modes/RaceLogic_Tutorial.h"
#include "race/world/GameMap.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using Mode = RaceInfo::Mode;

/// The rules alone: a race is set up and settled without being driven.
class RaceRules : public testing::Test {
protected:
    explicit RaceRules(GameDriver::Player player = GameDriver::Player::Veteran) : game{{.player = player}} {}
    void TearDown() override { EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()); }

    // The local pointer ends with the call, so the returned reference relies on RaceInfo holding
    // the logic. Don't use it after the next Begin.
    template <class Logic, class... Args>
    static Logic& Begin(Mode mode, Args... args)
    {
        const auto logic = std::make_shared<Logic>(args...);
        RaceInfo::Reset(mode, logic);
        RacerProfile stock;
        stock.SetId(Profile::Racers::DefaultRacerId);
        // The id has to be set before this line, which looks up the racer's config by it.
        stock.SetCustom(RacerFactory::Racer::GetConfig(stock.Id())->DefaultRacerCustom());
        RaceInfo::Player->data = std::make_shared<PlayerData>("Me", 1, 0, 0, stock);
        return *logic;
    }

    // Asks the current logic for a bot, handing it the player's own score, racer and power to
    // match.
    static Shared<PlayerData> MakeBot(int index)
    {
        const PlayerData& me = *RaceInfo::Player->data;
        return RaceInfo::logic->OnCreateBotData(index, me.Score, me.RacerId, me.RacerPower);
    }

    /// `gap` is the distance to the racer behind a winner, or ahead of anybody else.
    static void Finish(int rank, float gap = 0)
    {
        RaceInfo::Stats& stats = RaceInfo::Player->stats;
        // Places count from zero, so 0 is the winner and 3 the last of four.
        stats.playerRank = rank;
        (rank == 0 ? stats.playerBehindDistance : stats.playerForwardDistance) = gap;
        RaceInfo::logic->OnFinished(false);
    }

    // The group must have at least one racer, because the search result is dereferenced at once.
    // The first one found gets its full CardCount before it becomes the current racer.
    static void DriveClass(int group)
    {
        const auto& all = RacerFactory::Racer::All();
        const RacerConfig& racer = **std::ranges::find(all, group, [](const auto& one) { return one->GroupId(); });
        Profile::Racers::AddCards(racer.Id(), racer.CardCount());
        Profile::Racers::SetCurrentId(racer.Id());
    }

    // Two equal strings mean that nothing saved has changed. The tutorial count is appended so
    // that it is compared whatever the JSON holds.
    static std::string Saved() { return ToJson(Profile::Data()) + std::to_string(Profile::Tutorials()); }

    GameDriver game;
    // A reference rather than a copy, so it shows what the latest race wrote.
    const RaceInfo::Result::Reward& rewards = RaceInfo::result.rewards;
};

class FirstRaceRules : public RaceRules {
protected:
    FirstRaceRules() : RaceRules{GameDriver::Player::AsSaved} {}
};

TEST_F(RaceRules, BotsFollowThePlayersSkillWithinItsRange)
{
    struct Case {
        int offset, stored;
        float nitrosFactor, delay;
    };
    GlobalConfig::RemoteConfig().abTest = {};
    // An offset of 150 reads back as 100. The higher the offset, the more nitro the bots use and
    // the shorter they wait: from 10 at -40 to 0 at 100.
    for (const Case& expected : {Case{-40, -40, 0.5f, 10}, {50, 50, 1.5f, 2}, {150, 100, 1.914f, 0}}) {
        Profile::SetSkillOffset(expected.offset);
        // Built anew after each offset is set, so that no factor can stem from the previous case.
        RaceLogic_FreeDrive logic;
        EXPECT_EQ(Profile::SkillOffset(), expected.stored);
        EXPECT_NEAR(logic.BotNitrosFactor, expected.nitrosFactor, 0.001f);
        EXPECT_FLOAT_EQ(logic.GetBotNitrosDelay(2, 2), expected.delay);
    }
}

TEST_F(RaceRules, OnlyALeagueRaceAgainstThreeBotsMovesTheSkill)
{
    struct Case {
        int bots, rank;
        float gap;
        int change;
    };
    GlobalConfig::RemoteConfig().abTest = {};
    // With the same win and the same gap, three bots give +4 and two give 0. Third place against
    // three bots costs 8.
    for (const Case& race : {Case{3, 0, 40, 4}, {3, 2, 40, -8}, {2, 0, 40, 0}}) {
        // Starting from zero makes the stored offset equal to the change.
        Profile::SetSkillOffset(0);
        Begin<RaceLogic_League>(Mode::Leagues).OnStarted();
        // The logic has to notice the bots through these calls alone, since their data is dropped
        // here.
        for (int index = 0; index < race.bots; ++index)
            MakeBot(index);
        Finish(race.rank, race.gap);
        EXPECT_EQ(Profile::SkillOffset(), race.change);
    }
}

TEST_F(RaceRules, ALeaguePaysByPlaceAndByTheClassThatWasDriven)
{
    struct Case {
        int group, rank;
        bool isCancelled;
        int paidLeague, paidPlace;
    };
    const auto& league = GlobalConfig::Leagues::GetInfo(2);
    // The cases below take class 2 to be the one that league 2 starts with.
    ASSERT_EQ(league.startGroup, 2);
    // In league 2, a class 3 car is still paid by league 2, but a class 1 car only by league 1.
    // Cancelling pays the last place, 3, even though the stats say 0.
    for (const Case& race : {Case{2, 0, false, 2, 0}, {3, 1, false, 2, 1}, {1, 0, false, 1, 0}, {2, 0, true, 2, 3}}) {
        DriveClass(race.group);
        Profile::SetScore(league.startScore);
        Profile::SetRank(1'000'000);
        Profile::SetFuel(5);
        const int coins = Profile::Coins();
        const int races = Profile::TotalRaces();

        RaceLogic& logic = Begin<RaceLogic_League>(Mode::Leagues);
        logic.OnStarted();
        // Set by hand because Finish always reports a race that was not cancelled.
        RaceInfo::Player->stats.playerRank = race.rank;
        logic.OnFinished(race.isCancelled);
        RaceLogic::SetRewardsToProfile();

        EXPECT_EQ(Profile::Fuel(), 4);
        EXPECT_EQ(Profile::TotalRaces(), races + 1);
        EXPECT_EQ(Profile::Coins() - coins,
                  GlobalConfig::Leagues::GetRaceReward(race.paidLeague).coins[race.paidPlace]);
        EXPECT_EQ(Profile::Score() - league.startScore,
                  GlobalConfig::Leagues::GetInfo(race.paidLeague).positionScores[race.paidPlace]);
    }
}

TEST_F(RaceRules, ACancelledRaceOutsideTheLeagueChangesNothing)
{
    const std::vector<Shared<RaceLogic>> modes{
        std::make_shared<RaceLogic_Friends>(),  std::make_shared<RaceLogic_FreeDrive>(),
        std::make_shared<RaceLogic_Tutorial>(), std::make_shared<RaceLogic_Ladder>(0),
        std::make_shared<RaceLogic_Daily>(),    std::make_shared<RaceLogic_Story>(0)};
    // Taken once all the logics exist, so that only Reset and OnFinished can make a difference.
    const std::string before = Saved();
    for (const auto& logic : modes) {
        RaceInfo::Reset(Mode::FreeDrive, logic);
        logic->OnFinished(true);
        EXPECT_EQ(Saved(), before);
    }
}

TEST_F(RaceRules, PlacesBeyondTheRewardRowsGetTheLastAndNoRowsPayNothing)
{
    auto& rows = GlobalConfig::RemoteConfig().freeDrive.rewards;
    rows = {{.coins = 900}, {.coins = 400}};
    // With two rows, place 3 falls back to the second row and gets 400.
    for (const auto [rank, coins] : {std::pair{0, 900}, {1, 400}, {3, 400}}) {
        Begin<RaceLogic_Friends>(Mode::Friends);
        Finish(rank);
        EXPECT_EQ(rewards.TotalCoins(), coins);
    }

    rows.clear();
    Begin<RaceLogic_FreeDrive>(Mode::FreeDrive);
    Finish(0);
    bool wentOn = false;
    // Even with nothing to show, the callback must run before this call returns, or the game would
    // not go on.
    RaceInfo::logic->OnDisplayReward([&] { wentOn = true; });
    EXPECT_FALSE(rewards.Exist());
    EXPECT_TRUE(wentOn);
}

TEST_F(RaceRules, OnlyAWinClimbsTheLadderAndPaysTheLevelThatWasShown)
{
    GlobalConfig::RemoteConfig().stairyRaces.count = 10;
    Profile::SetStairyRaceLevel(23);
    const auto shown = RaceLogic_Ladder{23}.levelInfo;
    // With ten races to a difficulty, level 23 splits into 23 / 10 = 2 and 23 % 10 = 3.
    EXPECT_EQ(std::pair(shown.difficulty, shown.level), std::pair(2, 3));
    // Comparing the two conditions with "not equal" demands exactly one kind of reward, coins or
    // gems, never both or neither.
    EXPECT_NE(shown.rewardCoins > 0, shown.rewardGems > 0);

    Begin<RaceLogic_Ladder>(Mode::Ladder, 23);
    Finish(1);
    EXPECT_EQ(Profile::StairyRaceLevel(), 23);
    EXPECT_FALSE(rewards.Exist());

    // A lost race must not reroll the level: the whole info, reward included, has to match what
    // was shown before.
    EXPECT_EQ(ToJson(Begin<RaceLogic_Ladder>(Mode::Ladder, 23).levelInfo), ToJson(shown));
    Finish(0);
    EXPECT_EQ(Profile::StairyRaceLevel(), 24);
    EXPECT_EQ(std::pair(rewards.coins, rewards.gems), std::pair(shown.rewardCoins, shown.rewardGems));
}

TEST_F(RaceRules, TheDailyLevelLastsUntilTheServersMidnight)
{
    const auto today = Begin<RaceLogic_Daily>(Mode::Daily).levelInfo;
    Finish(1);
    EXPECT_FALSE(RaceLogic_Daily::WaitForNext());

    const int level = Profile::DailyRaceLevel();
    Begin<RaceLogic_Daily>(Mode::Daily);
    Finish(0);
    EXPECT_EQ(Profile::DailyRaceLevel(), level + 1);
    EXPECT_EQ(std::ssize(rewards.customs), today.rewardKits);
    EXPECT_TRUE(RaceLogic_Daily::WaitForNext());
    // The stored level has already gone up, yet a new logic must still describe today's race until
    // the day is over.
    EXPECT_EQ(ToJson(RaceLogic_Daily{}.levelInfo), ToJson(today));

    const int remaining = TimerManager::GetRemainSeconds(TimerManager::Type::DailyRaces, 0);
    // The timer ends in the last second of the server's day. At 80,000 seconds into a day of
    // 86,400 it has to show 6,399.
    EXPECT_EQ((TimerManager::ServerSeconds() + remaining) % TimerManager::SecondsPerDay,
              TimerManager::SecondsPerDay - 1);
    // Two more seconds step over midnight: 80,000 + 6,399 + 2 is second 1 of the next day.
    game.Skip(remaining + 2);
    EXPECT_FALSE(RaceLogic_Daily::WaitForNext());
    EXPECT_NE(ToJson(RaceLogic_Daily{}.levelInfo), ToJson(today));
}

TEST_F(RaceRules, ABossHasTheLastWordOnlyWhenBeatenInTheFifthRace)
{
    GlobalConfig::RemoteConfig().storyRaces.count = 25;
    // Levels count from zero, so 9 is the fifth race of the second group of five and 8 the fourth.
    // Losing to the boss at 9 does not bring the final dialog.
    for (const auto [level, rank, isFinal] : {std::tuple{9, 0, true}, {9, 1, false}, {8, 0, false}}) {
        const auto& story = Begin<RaceLogic_Story>(Mode::Story, level);
        Finish(rank);
        EXPECT_EQ(story.NextPostRaceMessage() == story.storyCharacter->FinalDialog(), isFinal) << level;
    }
}

TEST_F(RaceRules, EveryLevelFindsAnOpponentOfAboutItsPower)
{
    int strongest = 0;
    for (const auto& racer : RacerFactory::Racer::All())
        strongest = std::max(strongest, racer->MaxPower());
    const auto check = [&](const auto& logic, int level) {
        const int wanted = logic.ComputeOpponentPower(logic.levelInfo.level, logic.levelInfo.difficulty);
        const int power = MakeBot(0)->RacerPower;
        // No racer can match a wanted power above the strongest one's, so such levels are passed
        // over. Otherwise 15% either way is allowed: 340 to 460 for a wanted 400.
        if (wanted < strongest)
            EXPECT_NEAR(power, wanted, wanted * 0.15) << "level " << level;
    };
    for (int level = 0; level < 200; ++level) {
        check(Begin<RaceLogic_Ladder>(Mode::Ladder, level), level);
        check(Begin<RaceLogic_Story>(Mode::Story, level), level);
    }
}

TEST_F(RaceRules, LeagueRacesGoRoundEveryMapAndSky)
{
    std::set<int> maps, skies, everyMap;
    for (int mapId = 0; mapId < GameMap::RaceMapCount(); ++mapId)
        everyMap.insert(mapId);
    // Two full rounds reach every map wherever the sequence starts, and at least ten draws leave
    // room for the six skies.
    for (int race = 0; race < std::max(2 * GameMap::RaceMapCount(), 10); ++race) {
        maps.insert(RaceLogic::SelectNextMapSequential());
        skies.insert(RaceLogic::SelectNextSky());
    }
    EXPECT_EQ(maps, everyMap);
    EXPECT_THAT(skies, testing::ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(FirstRaceRules, TheTutorialGivesItsGiftOnceEvenToALoser)
{
    const int gems = Profile::Gems();
    const int coins = Profile::Coins();
    // Emptied first, so that the refill to capacity below can be seen.
    Profile::SetFuel(0);
    Begin<RaceLogic_Tutorial>(Mode::Tutorial);
    Finish(1);

    const RacerConfig& starter = *RacerFactory::Racer::GetConfig(100);
    EXPECT_EQ(Profile::Racers::CurrentId(), 100);
    EXPECT_TRUE(Profile::Racers::GetById(100)->HasUnlockFlag());
    EXPECT_EQ(Profile::Racers::GetById(100)->Cards(), starter.CardCount());
    EXPECT_EQ(Profile::Racers::GetById(100)->Level().Body(), starter.MaxUpgradeLevel() - 1);
    EXPECT_EQ(Profile::Fuel(), Profile::FuelCapacity());
    EXPECT_EQ(std::pair(Profile::Gems() - gems, Profile::Coins() - coins), std::pair(80, 25'000));
    EXPECT_EQ(rewards.customs.size(), 7);
    EXPECT_EQ(Profile::Tutorials(), 1);

    // The second run must leave everything as it is, the tutorial count of 1 included.
    const std::string afterFirst = Saved();
    Begin<RaceLogic_Tutorial>(Mode::Tutorial);
    Finish(1);
    EXPECT_EQ(Saved(), afterFirst);
}

TEST(TutorialCards, SkipTheExceptedRacerAndEndWhenNoOtherCanBeDrawn)
{
    RaceInfo::Result::Reward onlyExcepted;
    // This draw never yields anything but the excepted racer, so the call returns only if it gives
    // up by itself.
    RaceLogic_Tutorial::AddRacerCards(onlyExcepted, 3, 100, [] { return 100; });
    EXPECT_THAT(onlyExcepted.cards, testing::IsEmpty());

    int draws = 0;
    RaceInfo::Result::Reward mixed;
    // The draws run 1, 100, 3, 100, 5. The excepted ones don't count towards the three cards, so
    // five draws are needed.
    RaceLogic_Tutorial::AddRacerCards(mixed, 3, 100, [&] { return ++draws % 2 == 0 ? 100 : draws; });
    std::vector<int> ids;
    for (const auto& card : mixed.cards)
        ids.push_back(card.id);
    EXPECT_THAT(ids, testing::ElementsAre(1, 3, 5));
}

} // namespace
