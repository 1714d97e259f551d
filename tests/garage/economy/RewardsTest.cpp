/*
 * Tests what a race pays and how the rewards popup shows it. The first tests call RewardLogic
 * directly. The others queue rewards or a lootbox wheel on Popup_Rewards, call Display, let game
 * time pass and read the tiles off the screen. The popup only shows its rewards, while a wheel
 * that is won does credit a card.
 */
#include "data/racers/RacerFactory.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "garage/economy/EconomyGame.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/rewards/RewardLogic.h"

namespace {

using Rewards = EconomyGame;
using testing::ElementsAre;

TEST_F(Rewards, DrivingUpgradesAndLooksAllPay)
{
    // Upgrades pay for levels: two of speed and one of body at 7 each make 21. Looks pay for each
    // changed item, whatever its value: pneumatics and a camber of 4 are two items at 3 each,
    // which makes 6.
    GlobalConfig::Instance().race.effortRewards = {
        .crashRatio = 20, .outpaceRatio = 10, .nitroBoostsRatio = 15, .upgradeRatio = 7, .customizationRatio = 3};
    const Shared<RacerProfile> racer = Profile::Racers::GetCurrentProfile();
    racer->Level().SetSpeed(2);
    racer->Level().SetBody(1);
    racer->Custom().SetPneumatics(1);
    racer->Custom().SetWheelCamber(4);
    RaceInfo::Stats stats{.totalCrashes = 2, .totalOutpaces = 5, .totalNitroBoosts = 1, .playerBehindDistance = 12.5f};

    RewardLogic::Reward reward;
    RewardLogic::AddHandlingReward(reward, stats, racer);
    EXPECT_THAT((std::array{reward.handlingCoins, reward.upgradeCoins, reward.customizationCoins}),
                ElementsAre(50, 21, 6));
    stats.totalCrashes = 10;
    RewardLogic::AddHandlingReward(reward, stats, racer);
    // Ten crashes bring the handling coins down to 0 but not below. The same reward is filled a
    // second time, and 21 + 6 = 27 shows that its amounts are replaced, not added up.
    EXPECT_EQ(reward.TotalCoins(), 27);
}

TEST_F(Rewards, APartIsNewWhileAnyIsLacking)
{
    constexpr auto Kind = RacerCustomeType::Spoiler;
    const auto spoilers = RewardLogic::GetPartTemplates(Kind, 100);
    ASSERT_FALSE(spoilers.empty());
    // Each round adds the part just offered, so the loop runs through every spoiler without
    // meeting one that is already owned.
    for (std::size_t owned = 0; owned < spoilers.size(); ++owned) {
        const int id = RewardLogic::FindCustomReward(Kind, 100, spoilers).id;
        ASSERT_FALSE(Profile::IsUnlockedCustom(Kind, 100, id));
        Profile::Racers::AddCustome(Kind, 100, id);
    }
    // With everything owned a part of the kind is still given. Only an empty list of templates
    // gives none.
    EXPECT_EQ(RewardLogic::FindCustomReward(Kind, 100, spoilers).type, Kind);
    EXPECT_EQ(RewardLogic::FindCustomReward(Kind, 100, {}).type, RacerCustomeType::None);
}

TEST_F(Rewards, ThePopupMergesRevealsInOrderAndCreditsNothing)
{
    const Wallet before = Money();
    int followUps = 0;
    // What is queued here joins the reward passed to Display: 1,000 + 200 + 34 coins make 1,234,
    // and the two cards of racer 20 become one tile with a count of 2. The empty part is dropped
    // and the repeated one shown once.
    Popup_Rewards::AddResource(5, 1000);
    Popup_Rewards::AddRacerCard(20, 1);
    const RewardLogic::Reward::RacerCustom part{RacerCustomeType::Hood, RacerFactory::Hood::GetTemplates(100)[2]->Id(),
                                                100};
    const Ref<Popup_Rewards> popup = Popup_Rewards::Display(
        {.coins = 200, .handlingCoins = 34, .cards = {{30, 1}, {20, 1}, {40, 1}}, .customs = {part, {}, part}},
        [&] { ++followUps; });

    game.Wait(5);
    // Only one tile is out and the coins are still missing, because the reveals wait for the first
    // card to be uncovered.
    EXPECT_EQ(game.FindAll("CardTile").size(), 1);
    EXPECT_EQ(game.TryFind("Popup_Rewards/Coins"), nullptr);
    DoubleTap("CardTile/Cover");
    game.Wait(9);

    std::vector<std::string> names;
    for (const SceneObject* name : game.FindAll("CardTile/Face/Name"))
        names.push_back(name->GetComponent<Label>()->text);
    EXPECT_THAT(names, ElementsAre("Clerk", "Burro", "Mammoth"));
    EXPECT_EQ(NumberOn("CardTile/Count"), 2);
    EXPECT_EQ(NumberOn("Popup_Rewards/Gems/Amount"), 5);
    EXPECT_EQ(game.TextOf("Popup_Rewards/Coins/Amount"), "1,234");
    ASSERT_EQ(game.FindAll("PartTile").size(), 1);
    EXPECT_EQ(game.TextOf("PartTile/Part"), "Hood 3");
    EXPECT_LT(game.Find("PartTile").AsRect()->ScreenRect().max.x, 1280);

    game.Tap("Popup_Rewards/Continue");
    popup->Back();
    // Closing by the button and then going back must still run the follow-up only once.
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(Profile::Racers::GetCollectedCards(20), 0);
}

TEST_F(Rewards, TheWheelPaysExactlyWhenItStopsOnTheLitArc)
{
    for (auto& row : GlobalConfig::Instance().leagues.raceRewards)
        row.cardLootFactor.x = 70;
    // Looked up before the loop, because the search depends on the selected car, which changes
    // after the first spin.
    const int offered =
        RacerFactory::Racer::GetConfigByIndex(RewardLogic::FindIndexOfFirstlockedRacerAfterSelected())->Id();
    int wins = 0;
    constexpr int Spins = 10;
    for (int spin = 0; spin < Spins; ++spin) {
        // Put back before each spin, since a win leaves 0 and a miss 39. Showing the wheel raises
        // 35 to 39.
        Profile::SetCardLootboxChance(35);
        Popup_Rewards::ShowLootbox();
        Popup_Rewards::Display();
        game.Wait(3);
        ASSERT_EQ(game.TextOf("Lootbox/Chance"), "39%");
        DoubleTap("Lootbox/Spin");
        game.Wait(4);

        // The arc runs clockwise from the dial's top, so the pointer lies as far along it as the dial has turned back.
        const bool isOnArc =
            ToEuler(game.Find("Dial").Rotation()).z / 360 <= game.Find("Gained").GetComponent<Image>()->fillAmount;
        // A dial at 90 degrees is 0.25 of the circle and lies within an arc of 0.39, while 180
        // degrees is 0.5 and misses it. The double tap must not count twice, so the cards may only
        // grow by one for each win.
        wins += isOnArc ? 1 : 0;
        EXPECT_EQ(Profile::Racers::GetCollectedCards(offered), wins);
        EXPECT_EQ(Profile::CardLootboxChance(), isOnArc ? 0 : 39);
        game.Tap("Popup_Rewards/Continue");
        game.Settle();
        // The league keeps its offer, whichever car is selected.
        Profile::Racers::SetCurrentId(10);
    }
    // Both outcomes have to occur, or one side of the checks above was never tried.
    EXPECT_TRUE(wins > 0 && wins < Spins);
}

TEST_F(Rewards, AWheelWithNothingToOfferHoldsNobodyUp)
{
    RaceInfo::Player->stats.playerRank = 3;
    Popup_Rewards::ShowLootbox();
    Popup_Rewards::Display({.coins = 8});
    game.Wait(2);
    EXPECT_EQ(game.TryFind("Lootbox"), nullptr);
    EXPECT_EQ(NumberOn("Popup_Rewards/Coins/Amount"), 8);
}

} // namespace
