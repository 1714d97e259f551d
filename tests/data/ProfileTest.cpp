/*
 * Changes the player's record through the static Profile calls and checks balances, events and the
 * written JSON. All of them work on the one record behind Profile::Data, which the last test
 * replaces outright with parsed text to see how gaps are filled. Cards lead to a usable car, and
 * the current car depends on both.
 */
#include "data/profile/Profile.h"

#include "data/DataFixture.h"
#include "data/config/GlobalConfig.h"
#include "data/racers/RacerFactory.h"

using testing::ElementsAre;
using Profiles = DataFixture;
namespace Owned = Profile::Racers;

TEST_F(Profiles, CurrenciesChangeOnlyByWhatIsReported)
{
    std::vector<int> earned, spent;
    // The events outlive the test, and its listeners must not.
    const SceneObject& listener = SceneObject::Create("Listener");
    Profile::OnEarnedGem.Add(listener, [&](int amount, auto&, auto&) { earned.push_back(amount); });
    Profile::OnSpendGem.Add(listener, [&](int amount, auto&, auto&) { spent.push_back(amount); });

    // This payout is over the limit and is refused whole: the final 50 coins come from the next
    // call alone. Grant instead splits its 20000 gems into reports of 9999, 9999 and 2.
    Profile::ComputeIn("test", "", {10000, 1000000});
    Profile::ComputeIn("test", "", {0, 50});
    Profile::Grant("test", "", 20000, 0);
    Profile::Payment paid{};
    // Each currency is settled by itself: 5 gems are paid, while 100 coins against the 50 held are
    // refused and leave the coins alone.
    Profile::ComputeOut("test", "", [&](const Profile::Payment& answer) { paid = answer; }, {5, 100});
    EXPECT_THAT(paid, ElementsAre(true, false, false, false));
    EXPECT_THAT(earned, ElementsAre(9999, 9999, 2));
    EXPECT_THAT(spent, ElementsAre(5));
    EXPECT_EQ(Profile::Gems(), 19995);
    EXPECT_EQ(Profile::Coins(), 50);

    // 50 coins plus the largest int would overflow, so the balance has to stop at the maximum.
    Profile::Grant("test", "", 0, std::numeric_limits<int>::max());
    EXPECT_EQ(Profile::Coins(), std::numeric_limits<int>::max());
}

TEST_F(Profiles, APayoutNeverTakes)
{
    Profile::Grant("test", "", 30, 500);
    int reports = 0;
    const SceneObject& listener = SceneObject::Create("Listener");
    Profile::OnEarnedGem.Add(listener, [&](int, auto&, auto&) { ++reports; });
    Profile::OnEarnedGold.Add(listener, [&](int, auto&, auto&) { ++reports; });
    // Covers a loss within the balance, one beyond it, and INT32_MIN, whose negation does not fit
    // an int.
    for (const auto& [gems, coins] : {std::pair{-40, 0}, {0, -600}, {INT32_MIN, INT32_MIN}})
        Profile::Grant("test", "", gems, coins);
    EXPECT_EQ(Profile::Gems(), 30);
    EXPECT_EQ(Profile::Coins(), 500);
    EXPECT_EQ(reports, 0);
}

TEST_F(Profiles, ACarIsOwnedThenDrivableThenUnlocked)
{
    const RacerConfig& car = *RacerFactory::Racer::GetConfig(120);
    EXPECT_EQ(Owned::GetCurrentProfile()->Id(), Owned::DefaultRacerId);

    // One card short, the car has a record and its default wheel, yet it can be neither unlocked
    // nor made current.
    Owned::AddCards(120, car.CardCount() - 1);
    Owned::SetCurrentId(120);
    EXPECT_FALSE(Owned::Unlock(120));
    EXPECT_EQ(Owned::CurrentId(), Owned::DefaultRacerId);
    EXPECT_TRUE(Profile::IsPurchased(fmt::format("7_120_{}", car.defaultWheelId)));
    EXPECT_FALSE(Profile::IsPurchased("2_120_0"));

    Owned::AddCards(120, 1);
    Owned::SetCurrentId(120);
    EXPECT_TRUE(Owned::IsUnlocking(120, 3).b[3]);
    EXPECT_TRUE(Owned::Unlock(120));
    EXPECT_FALSE(Owned::IsUnlocking(120, 3).b[3]);
    EXPECT_EQ(Owned::CurrentPower(), car.MinPower());
    EXPECT_EQ(RacerFactory::Racer::GetConfigByIndex(Owned::FindLastLockedIndex())->Id(), 130);

    // Falling below the card count takes the car out of use again, so the default returns as the
    // current one.
    Owned::AddCards(120, -1);
    EXPECT_EQ(Owned::GetCurrentProfile()->Id(), Owned::DefaultRacerId);
    // No car has id 121, so no record is added and one error is logged. The two records are the
    // default car and 120.
    EXPECT_EQ(Owned::AddCards(121, 5), nullptr);
    EXPECT_EQ(Profile::Data().Racers().size(), 2);
    EXPECT_EQ(driver.TakeErrors().size(), 1);
}

TEST_F(Profiles, ANewRecordIsStampedWhenItIsWritten)
{
    // Setting driver 3 in an empty list fills the places before it with zeros. The number is too
    // large for a double to hold exactly.
    Profile::SetDriver(3, 9'007'199'254'740'993);
    EXPECT_EQ(
        ToJson(Profile::Data()),
        R"({"netdata":{"v":85,"t":1799150400,"i":[0,0,0,0,0,0,0,0,0,0,0],"dr":[0,0,0,9007199254740993],)"
        R"("ci":[{"k":0,"v":0,"c":0},{"k":0,"v":0,"c":0},{"k":0,"v":0,"c":0},{"k":0,"v":0,"c":0}],"rp":[],"p":[]}})");
}

TEST_F(Profiles, OlderAndShortRecordsAreCompleted)
{
    const auto read = [](const std::string& json) {
        Profile::Data().netdata = FromJson<ProfileData::NetData>(json).value();
    };
    // The 73 is read back as 50, and missing drivers and fuel fall back to zero and the configured
    // count.
    read(R"({"i": [0, 0, 0, 0, 0, 0, 73, 0, 0, 0], "dr": [5], "ci": null, "p": null})");
    EXPECT_EQ(Profile::SkillOffset(), 50);
    EXPECT_EQ(Profile::GetDriver(3), 0);
    EXPECT_EQ(Profile::FuelCapacity(), GlobalConfig::RemoteConfig().fuel.count);

    // The null entry and the unknown car 7 are dropped, which leaves car 100 with its short lists
    // read as zeros past their end.
    read(R"({"i": [1], "rp": [null, {"i": [7]}, {"i": [100], "l": {"di": []}, "c": {"di": [1, 20]}}]})");
    EXPECT_EQ(Profile::SkillOffset(), 0);
    ASSERT_EQ(Profile::Data().Racers().size(), 1);
    EXPECT_EQ(Owned::GetById(100)->Level().Speed(), 0);
    EXPECT_EQ(Owned::GetById(100)->Custom().Hood(), 20);
    EXPECT_EQ(Owned::GetById(100)->Custom().WheelCamber(), 0);

    const int full = RacerGlobalConfigs::GetConfig(440)->cardCount;
    const struct {
        int version, cards, flag, expected;
    } cases[] = {{74, 900, 1, full}, {75, 900, 1, 900}, {85, 1, 1, full}, {74, 900, 0, 900}};
    for (const auto& [version, cards, flag, expected] : cases) {
        read(fmt::format(R"({{"v": {}, "rp": [{{"i": [440, {}, {}]}}]}})", version, cards, flag));
        EXPECT_EQ(Owned::GetCollectedCards(440), expected) << version << " " << cards;
    }
}
