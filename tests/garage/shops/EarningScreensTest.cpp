/*
 * Follows three ways of earning, daily missions, hired drivers and spare cards, from the amount a
 * screen shows to the change in the wallet. The three fixture names are aliases of ShopGame and
 * serve to group the tests. Amounts are read from the labels before the tap, since a claim or sale
 * changes them, and TapTwice checks that a second tap pays nothing more. Some tests change the
 * live remote config or the mission objects directly, and open the screen afterwards.
 */
#include "ShopGame.h"
#include "garage/drivers/DriversLogic.h"
#include "garage/drivers/Popup_DriverInfo.h"
#include "garage/drivers/State_Drivers.h"
#include "garage/inventory/Popup_Inventory.h"
#include "garage/inventory/UiInventoryCardItem.h"
#include "garage/missions/DailyMissionsLogic.h"
#include "garage/missions/State_DailyMissions.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/shop/Popup_Shop.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/home/State_Home.h"

namespace {

using Challenges = ShopGame;
using Drivers = ShopGame;
using Inventory = ShopGame;

// AddCards is called for the record it returns, whose count is then overwritten. Exactly `count`
// cards lie above the number needed to unlock, whatever the player had: with 10 needed and 3
// spare, the record holds 13.
void GiveSpareCards(int racerId, int count)
{
    Profile::Racers::AddCards(racerId, 1)->SetCards(RacerFactory::Racer::GetConfig(racerId)->CardCount() + count);
}

TEST_F(Challenges, TheShownRewardIsPaidOnceAndARefreshCostsItsShownPrice)
{
    game.Open<State_DailyMissions>();
    const Shared<DailyMission> mission = DailyMissionsLogic::Missions().back();
    const int reward = NumberOn("Mission/Reward/Amount");
    const bool isGems = game.FindAll("Missions/Mission").back()->Find("Reward/Gem")->IsActive();
    EXPECT_FALSE(game.TryFind("Mission/Claim"));
    // Puts every counter two above its goal, so that progress beyond the goal must count as done
    // too.
    for (int set = 0; set < DailyMission::SetCount; ++set)
        for (int counter = 0; counter < DailyMission::Data::Count; ++counter)
            (*mission)[set][counter].x = (*mission)[set][counter].y + 2;

    // The mission was changed behind the screen's back. Leaving for home and opening the screen
    // again lets both show the new state.
    game.Open<State_Home>();
    EXPECT_TRUE(game.TryFind("RewardWaiting/Bubble"));
    game.Open<State_DailyMissions>();
    Wallet expected = Changed(Money(), isGems ? reward : 0, isGems ? 0 : reward);
    TapTwice("Mission/Claim");
    game.DismissPopups();
    EXPECT_EQ(Money(), expected);
    EXPECT_TRUE(game.TryFind("Mission/Claimed"));

    expected = Changed(Money(), -NumberOn("Refresh/Price"), 0);
    TapTwice("Grade/Refresh");
    EXPECT_EQ(Money(), expected);
    EXPECT_EQ(game.FindAll("Mission/Reward").size(), 2u);

    game.Wait(0.5f);
    // Keeps the list as it is before the tap, so that a refresh without payment would show as a
    // difference.
    const auto missions = DailyMissionsLogic::Missions();
    LeaveOnly({0, 0});
    game.Tap("Grade/Refresh");
    EXPECT_TRUE(GameDriver::Showing<Popup_Shop>());
    EXPECT_EQ(DailyMissionsLogic::Missions(), missions);
}

TEST_F(Challenges, ANewGradeIsAnnouncedOnceAndNoMissionsMeansNoRefresh)
{
    Profile::SetChallengesLevel(500);
    game.Open<State_DailyMissions>();
    game.WaitFor<Popup_Tutorial>();
    EXPECT_EQ(State_DailyMissions::LastProfileLevel(), 10);
    game.DismissPopups();

    // The step goes back to 0 and the missions are cleared before the screen opens again, and the
    // board must then stay empty.
    Profile::SetTutorials(0);
    DailyMissionsLogic::Clear();
    game.Open<State_DailyMissions>();
    EXPECT_TRUE(GameDriver::Showing<State_DailyMissions>());
    EXPECT_TRUE(game.TryFind("Board/Empty"));
    EXPECT_FALSE(game.TryFind("Grade/Refresh"));
}

TEST_F(Drivers, AHiredDriverPaysTheShownEarningsOnceHoweverLarge)
{
    // A reference, so the lines below change the config the game itself reads. A copy would leave
    // the screen as it was.
    auto& drivers = GlobalConfig::RemoteConfig().drivers;
    drivers.resize(2);
    drivers.back()->perHours = 500'000;
    game.Open<State_Drivers>();
    EXPECT_EQ(game.FindAll("Drivers/Driver").size(), 2u);
    game.Tap("Drivers/Driver");
    game.WaitFor<Popup_DriverInfo>();
    // The promise is 84 times the rate: 84 x 500,000 = 42,000,000.
    EXPECT_THAT(game.TextOf("Speech/Words"), testing::HasSubstr("42,000,000"));
    TapTwice("Popup_DriverInfo/Hire");
    AnswerStore(true);
    EXPECT_TRUE(game.TryFind("Popup_DriverInfo/Racing"));
    game.DismissPopups();

    game.Skip(DriversLogic::HireDuration / 2.0);
    game.Open<State_Drivers>();
    EXPECT_TRUE(game.TryFind("Driver/Collect"));
    game.Tap("Drivers/Driver");
    game.WaitFor<Popup_DriverInfo>();
    EXPECT_NEAR(game.Find("Claim/Contract/Fill").GetComponent<Image>()->fillAmount, 0.5, 0.001);
    const std::string results = game.TextOf("Results");
    const Wallet before = Money();
    TapTwice("Popup_DriverInfo/Claim");
    // The payment depends on the moment of the claim, so it is measured from the wallet and
    // compared with the text read before the tap. It must exceed MaxCoinsAtOnce, to show that a
    // large sum is not cut.
    const int paid = Profile::Coins() - before.second;
    EXPECT_GT(paid, Profile::MaxCoinsAtOnce);
    EXPECT_THAT(results, testing::StartsWith(Format("{0:#,0} coins", paid)));

    game.WaitFor<Popup_Rewards>()->Back();
    game.Settle();
    game.Tap("Popup_DriverInfo/Close");
    EXPECT_FALSE(game.TryFind("Driver/Collect"));
}

TEST_F(Inventory, RowsSellOnceForWhatTheyShowAndTheFollowUpRunsOnce)
{
    GiveSpareCards(100, 3);
    GiveSpareCards(160, 4);
    GiveSpareCards(400, 900);
    // 3 + 4 + 900 = 907. The cards that unlock the three cars are not counted.
    EXPECT_EQ(Popup_Inventory::ComputeNumberOfCards(), 907);
    int closings = 0;
    Base::gameManager()->OpenPopup<Popup_Inventory>()->Setup([&] { ++closings; });
    game.Settle();

    const int rowPrice = NumberOn("Row/Price");
    // Stops the test if the row is too cheap, for only a price above MaxGemsAtOnce shows that a
    // large sale is paid in full.
    ASSERT_GT(rowPrice, Profile::MaxGemsAtOnce);
    Wallet expected = Changed(Money(), rowPrice, 0);
    TapTwice("Row/Sell");
    game.Wait(0.5f);
    EXPECT_EQ(Money(), expected);

    // The first row held the 900 cards of car 400, which leaves 3 + 4 = 7. The total is read after
    // that sale, and the cast drops any fraction.
    const auto rest = static_cast<int>(UiInventoryCardItem::TotalPrice);
    EXPECT_EQ(game.TextOf("Total/Desc"), Format("{0:#,0} for all 7 cards", rest));
    expected = Changed(Money(), rest, 0);
    TapTwice("SellAll");
    game.Settle();
    EXPECT_EQ(Money(), expected);
    EXPECT_EQ(Popup_Inventory::ComputeNumberOfCards(), 0);
    // Selling takes the spare cards and leaves the car unlocked.
    EXPECT_TRUE(Profile::Racers::IsUnlocked(400));
    EXPECT_EQ(closings, 1);
}

TEST_F(Inventory, ADoubleTapDoesNotSellTheRowThatMovesUp)
{
    GiveSpareCards(100, 3);
    GiveSpareCards(160, 4);
    Popup_Rewards::AddResource(1, 0);
    Popup_Rewards::Display();
    game.Wait(3);
    game.Tap("Spare/Sell");
    game.WaitFor<Popup_Inventory>();

    // Remembers the place on the screen and not the button. Once the first row is sold the next
    // one moves up to this point, and the quick second tap lands on it.
    const Vec2 first = game.FindAll("Row/Sell").front()->AsRect()->ScreenRect().Center();
    game.TapAt(first);
    game.Wait(0.1f);
    game.TapAt(first);
    game.Wait(0.5f);
    // The row of 3 is gone and the row of 4 is still there, so the tap 0.1 seconds later sold
    // nothing. With a single row left, there is no button to sell all.
    EXPECT_EQ(Popup_Inventory::ComputeNumberOfCards(), 4);
    EXPECT_FALSE(game.TryFind("SellAll"));
    // After the pause the same point sells the last row. The inventory then gives way to the
    // rewards, which no longer offer a sale.
    game.TapAt(first);
    game.WaitFor<Popup_Rewards>();
    EXPECT_FALSE(game.TryFind("Spare/Sell"));
}

} // namespace
