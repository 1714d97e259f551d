/*
 * Gives the economy tests a running game with a veteran's profile, plus short ways to read and set
 * money, read numbers off the screen and cut off the server's clock.
 */
#pragma once

#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "driver/GameDriver.h"
#include "engine/net/Web.h"
#include "garage/timers/TimerManager.h"

#include <gmock/gmock.h>

/// A veteran's game at home, in which any logged error fails the test.
class EconomyGame : public testing::Test {
protected:
    using Timer = TimerManager::Type;
    using Wallet = std::pair<int, int>;

    ~EconomyGame() override { EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()); }

    /// Gems and coins.
    static Wallet Money() { return {Profile::Gems(), Profile::Coins()}; }
    static int Remaining(Timer timer) { return TimerManager::GetRemainSeconds(timer); }

    // Spends the difference, so the profile must hold at least this much: with 50 gems, leaving 20
    // pays 30.
    static void LeaveOnly(Wallet left)
    {
        Profile::ComputeOut("test", "spent", [](const Profile::Payment&) {},
                            {Profile::Gems() - left.first, Profile::Coins() - left.second});
    }

    static void DisconnectServerClock()
    {
        Web::Intercept([](const WebRequest& request) -> std::optional<WebReply> {
            if (request.url.find("time.php") == std::string::npos)
                return std::nullopt;
            return WebReply{.failure = WebReply::Failure::Connection};
        });
    }

    // Keeps only the digits, so "1,234" gives 1234 and a sign is lost. A text without digits makes
    // stoi throw.
    int NumberOn(std::string_view path) const
    {
        std::string text = game.TextOf(path);
        std::erase_if(text, [](char letter) { return letter < '0' || letter > '9'; });
        return std::stoi(text);
    }

    // Finds the centre once, so the second tap lands on the same spot even if the first one moved
    // or removed the object.
    void DoubleTap(std::string_view path)
    {
        const Vec2 centre = game.Find(path).AsRect()->ScreenRect().Center();
        game.TapAt(centre);
        game.TapAt(centre);
    }

    GameDriver game;
};
