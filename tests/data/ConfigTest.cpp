/*
 * Feeds JSON text straight into the configuration, news and dialog code and checks what the game
 * then sees, without any server. The results live in shared objects such as GlobalConfig, where an
 * accepted download takes the place of the previous one and a rejected one changes nothing. Some
 * tests therefore keep a handle from before a download, to check that it outlives the replacement.
 */
#include "data/DataFixture.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/config/News.h"
#include "data/config/PlayerJourney.h"
#include "data/profile/Profile.h"

#include <set>

using Config::Models::RemoteData;
using Configs = DataFixture;

TEST_F(Configs, ADownloadReplacesTheTreeWholeAndIsCached)
{
    // A copy of the handle, not a reference into the list, which is about to be replaced.
    const auto shown = GlobalConfig::RemoteConfig().coinPackages.at(0);
    // The last text is valid JSON with one value of the wrong type, and that is enough to reject
    // the whole download.
    for (const char* broken : {"", "null", "[]", "<html>", R"({"fuel": {"count": "many"}})"})
        EXPECT_FALSE(GlobalConfig::SetData(broken)) << broken;
    EXPECT_FALSE(GlobalConfig::RemoteConfig().coinPackages.empty());

    ASSERT_TRUE(GlobalConfig::SetData(R"({"fuel": {"count": 3}, "journey": {"league": 40}, "unknown": 1})"));
    // The download names no coin packages, so an empty list shows that it replaces the old tree
    // instead of merging into it. Keys it leaves out take defaults, such as 600 for the fuel time.
    EXPECT_TRUE(GlobalConfig::RemoteConfig().coinPackages.empty());
    EXPECT_GT(shown->amount, 0);
    EXPECT_EQ(GlobalConfig::RemoteConfig().fuel.time, 600);
    EXPECT_EQ(Extensions::GetTutorialValue(PlayerJourney::home_league), 40);
    EXPECT_EQ(Extensions::GetTutorialValue(PlayerJourney::home_league_2), Extensions::NeverOpens);
    // LoadData gets a blank configuration but returns a count of 3, which must come from the
    // cached download.
    EXPECT_EQ(GlobalConfig::LoadData(RemoteData{}).fuel.count, 3);
}

TEST_F(Configs, UnusableValuesOfADownloadAreMendedOrSkipped)
{
    // Single values out of range fall back to a default, while an unusable entry is dropped from
    // its list and the others stay.
    ASSERT_TRUE(GlobalConfig::SetData(R"({
        "fuel": {"time": 0}, "storyRaces": {"count": -1}, "avatar": {"last": 0}, "abTest": {"skillRange": {"valueX": 0}},
        "drivers": [{"index": 4}, {"index": -1}, {"index": 3}],
        "gemPackages": [{"discount": 100}, {"discount": 99, "sku": "a", "price": 199}],
        "specialPackages": [{"racerIds": {"x": 10, "y": 20, "z": 31}}, {"racerIds": {"x": 10, "y": 20, "z": 30}}]})"));
    const RemoteData& remote = GlobalConfig::RemoteConfig();
    EXPECT_EQ(remote.fuel.time, 600);
    EXPECT_EQ(remote.storyRaces.count, 25);
    EXPECT_EQ(remote.avatar.last, 10);
    EXPECT_EQ(remote.abTest.skillRange.ToString(), "skill_range i:50|100 f:0.5|1");
    ASSERT_EQ(remote.drivers.size(), 1);
    EXPECT_EQ(remote.drivers[0]->Group(), 4);
    ASSERT_EQ(remote.gemPackages.size(), 1);
    EXPECT_EQ(remote.gemPackages[0]->price, 199);
    ASSERT_EQ(remote.specialPackages.size(), 1);
    EXPECT_EQ(remote.specialPackages[0]->racerIds.z, 30);
}

TEST_F(Configs, ALeagueTakesBothScoreAndRank)
{
    GlobalConfig::Instance().leagues.infos = {{.startScore = 10, .positionScores = {1, 2, 3, 4}},
                                              {.startScore = 1000, .positionScores = {5, 6, 7, 8}},
                                              {.startScore = 2000, .startRank = 100}};
    const struct {
        // Reaching the score is not enough where a league also has a start rank: 2000 points at
        // rank 101 stay in league 1, and rank 100 enters league 2. Rank 0 counts as no rank and
        // does not qualify.
        int score, rank, league;
    } cases[] = {{0, 1, 0}, {999, 1, 0}, {1000, 0, 1}, {2000, 0, 1}, {2000, 101, 1}, {2000, 100, 2}, {1999, 1, 1}};
    for (const auto& [score, rank, league] : cases)
        EXPECT_EQ(GlobalConfig::Leagues::GetIndex(score, rank), league) << score << " " << rank;
    EXPECT_EQ(GlobalConfig::Leagues::GetRewardScore(1, 4, 7), 8);
    EXPECT_EQ(GlobalConfig::Leagues::GetRewardScore(1, 0, -1), 1);
}

TEST_F(Configs, BotNamesDoNotRepeatWithinARace)
{
    PlayersName& names = GlobalFactory::Instance().playersName;
    for (const int language : {0, 1}) {
        Halvik::Localization::LocalKit::SetLanguageIndex(language, false);
        names.Load();
        EXPECT_GE(names.names.size(), 120);
        EXPECT_EQ(CoreEx::IsRtl(names.At(0)), language == 1);
        // Fifty races draw 150 names, more than a list of 120 holds, so the draw also has to run
        // past its end without a repeat. A repeated name would shrink the set below 3.
        for (int race = 0; race < 50; ++race) {
            const std::set bots{names.Next(), names.Next(), names.Next()};
            EXPECT_EQ(bots.size(), 3);
        }
    }
}

TEST_F(Configs, ADialogPackServesItsLinesInRotation)
{
    // Both lines of an entry are the same, so the result depends only on the order of the entries:
    // a, b, then a again. The pack's name is lowercased to find its keys.
    Halvik::Localization::LocalKit::LoadFromJson(
        R"({"story_dialog_taunts_0": ["a", "a"], "story_dialog_taunts_1": ["b", "b"]})");
    StoryDialogPack pack;
    pack.SetName("Taunts");
    std::string said;
    for (int line = 0; line < 5; ++line)
        said += pack.GetNewOne();
    EXPECT_EQ(said, "ababa");
}

TEST_F(Configs, NewsCountsOnlyAfterTheFirstSteps)
{
    ASSERT_TRUE(News::SetData(R"({"list": [{"number": 3, "reward": 100}]})"));
    // Held across the next download, so that an item of the old list can be marked as read later.
    const auto first = News::List().at(0);
    Profile::SetTutorials(4);
    EXPECT_FALSE(News::Exists());
    EXPECT_TRUE(first->GetRewarded());

    Profile::SetTutorials(5);
    // A failed download must leave the way open for the next one.
    EXPECT_FALSE(News::SetData("oops"));
    ASSERT_TRUE(News::SetData(R"({"list": [{"number": 5}, {"number": 8}, {"number": 9, "google": false}]})"));
    EXPECT_TRUE(News::Exists());
    News::List().at(1)->SetIsRead();
    // Marking the older item 3 after item 8 must not move the mark back and make item 8 count as
    // new again.
    first->SetIsRead();
    EXPECT_FALSE(News::Exists());
    EXPECT_EQ(Profile::GetNews(), 9);
}
