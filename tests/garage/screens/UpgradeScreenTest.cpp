/*
 * Tests the upgrade screen, where a tile opens a window that sells one level of a stat for coins.
 * Each test compares the car's levels and the coins in the profile with what the screen promised
 * before the tap.
 */
#include "garage/screens/GarageScreenTest.h"
#include "garage/upgrade/State_Upgrade.h"
#include "ui/popups/Popup_Confirm.h"

namespace {

using UpgradeScreen = GarageScreenTest;

// The order must match the tiles in the first test, which addresses levels by position.
std::array<int, 4> LevelsOf(const RacerProfile& car)
{
    return {car.Level().Speed(), car.Level().Nitro(), car.Level().Steering(), car.Level().Body()};
}

TEST_F(UpgradeScreen, ADoubleTapBuysOneLevelAtThePriceAndWithTheGainsShown)
{
    const RacerConfig& config = ConfigOf(Car().Id());
    const std::pair<std::string, int> stats[] = {{"Tiles/Speed", config.UpgradeCostSpeed(1)},
                                                 {"Tiles/Nitro", config.UpgradeCostNitro(1)},
                                                 {"Tiles/Steering", config.UpgradeCostSteering(1)},
                                                 {"Tiles/Bodywork", config.UpgradeCostBody(1)}};
    game.Open<State_Upgrade>();
    std::array<int, 4> levels{};
    // Levels build up from one stat to the next, so comparing all four also shows that the others
    // stayed as they were.
    for (std::size_t index = 0; const auto& [tile, price] : stats) {
        SCOPED_TRACE(tile);
        TapAndSettle(tile);
        EXPECT_EQ(NumberOn("Buy/Price"), price);
        const int coinsLeft = Profile::Coins() - price;
        // Read before the purchase, since both the value and its gain change with the new level.
        const int promisedValue = NumberOn(tile + "/Now") + NumberOn(tile + "/Plus");
        const int promisedPower = Profile::Racers::CurrentPower() + NumberOn("Identity/Gain");

        DoubleTap("Window/Buy");
        game.Settle();
        levels.at(index++) = 1;
        EXPECT_EQ(LevelsOf(Car()), levels);
        EXPECT_EQ(Profile::Coins(), coinsLeft);
        EXPECT_EQ(NumberOn(tile + "/Now"), promisedValue);
        EXPECT_EQ(Profile::Racers::CurrentPower(), promisedPower);
    }
}

TEST_F(UpgradeScreen, OneCoinTooFewChangesNothing)
{
    game.Open<State_Upgrade>();
    TapAndSettle("Tiles/Speed");
    const int coins = NumberOn("Buy/Price") - 1;
    // No gems either, so only the missing coin decides.
    LeaveOnly({0, coins});
    TapAndSettle("Window/Buy");
    EXPECT_TRUE(GameDriver::Showing<Popup_Confirm>());
    EXPECT_EQ(Profile::Coins(), coins);
    EXPECT_EQ(Car().Level().Speed(), 0);
}

TEST_F(UpgradeScreen, NothingIsSoldBeyondTheTopLevel)
{
    const int top = ConfigOf(Car().Id()).MaxUpgradeLevel();
    // One below the top, so a single purchase reaches it and must remove the button and the
    // arrows.
    Car().Level().SetNitro(top - 1);
    const Ref<State_Upgrade> screen = game.Open<State_Upgrade>();
    TapAndSettle("Tiles/Nitro");
    TapAndSettle("Window/Buy");
    EXPECT_FALSE(game.TryFind("Window/Buy"));
    EXPECT_FALSE(game.TryFind("Nitro/Arrows"));

    const int coins = Profile::Coins();
    // Called directly because there is no button left to tap; the handler itself has to refuse.
    screen->OnBuyButtonClick();
    EXPECT_EQ(Profile::Coins(), coins);
    EXPECT_EQ(Car().Level().Nitro(), top);
}

TEST_F(UpgradeScreen, BackClosesTheWindowBeforeTheScreen)
{
    game.Open<State_Upgrade>();
    TapAndSettle("Tiles/Speed");
    TapAndSettle("UiHeader/Back");
    EXPECT_TRUE(GameDriver::Showing<State_Upgrade>());
    // The window is already closed, so this tap must buy nothing.
    TapAndSettle("Window/Buy");
    EXPECT_EQ(Car().Level().Speed(), 0);
    TapAndSettle("UiHeader/Back");
    EXPECT_FALSE(GameDriver::Showing<State_Upgrade>());
}

} // namespace
