/*
 * Checks on a launched game that prices are charged and called back as they should be, and that
 * the console's help covers a list of commands.
 */
#include "app/Game.h"

#include "data/profile/Profile.h"
#include "driver/GameDriver.h"
#include "ui/console/ConsoleCommands.h"
#include "ui/popups/Popup_Confirm.h"

#include <gmock/gmock.h>

using Halvik::Game;

namespace {

TEST(Game, OnlyAPaidPriceCallsBackAndAShortfallOffersTheShop)
{
    GameDriver game;
    // A popup left from the launch would fail the check below that paying opens none.
    game.DismissPopups();
    const int gems = Profile::Gems();
    const int coins = Profile::Coins();
    int payments = 0;
    const Game::OnPaid count = [&](const Game::Receipt&) { ++payments; };

    for (const int price : {-1, 0, 3}) {
        Game::InitializeEnvironment("test", "gems", price, count);
        Game::InitializeLevel("test", "coins", price * 10, count);
    }
    // Four of the six calls call back, yet only 3 gems and 30 coins go, so two callbacks come for
    // a price that takes nothing.
    EXPECT_EQ(payments, 4);
    EXPECT_FALSE(Game::CurrentPopup());

    // The balance from before the loop, so now 30 coins too dear.
    Game::InitializeLevel("test", "coins", coins, count);
    EXPECT_TRUE(GameDriver::Showing<Popup_Confirm>());
    game.DismissPopups();
    Game::InitializeEnvironment("test", "gems", gems, count);
    game.Wait(1);
    EXPECT_TRUE(Game::CurrentPopup());

    EXPECT_EQ(payments, 4);
    EXPECT_EQ(Profile::Gems(), gems - 3);
    EXPECT_EQ(Profile::Coins(), coins - 30);
}

TEST(Game, TheConsoleKnowsTheCommandsOfEveryLayer)
{
    std::string help;
    // Keeps only the last entry logged, so the whole list must come in one message.
    const Log::Hook hook{[&](const Log::Entry& entry) { help = entry.message; }};
    Halvik::Console::Commands::Run("help");
    for (const std::string command :
         {"missions clear", "test rateus", "profile sendname", "profile display", "fuel waste", "game notif",
          "test max", "save log", "clear cache", "clear data", "path data", "path cache"})
        EXPECT_THAT(help, testing::HasSubstr('\n' + command + ' '));
}

} // namespace
