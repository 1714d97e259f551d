#include "core/storage/PrefsEx.h"
#include "data/account/Account.h"
#include "data/profile/Profile.h"
#include "driver/ChildProcess.h"
#include "driver/GameDriver.h"
#include "driver/TemporaryFolder.h"
#include "engine/base/Files.h"
#include "garage/boxes/FreeBox.h"
#include "garage/missions/DailyMissionsLogic.h"
#include "garage/timers/TimerManager.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

std::string Wallet()
{
    int cards = 0;
    for (const Shared<RacerProfile>& racer : Profile::Data().Racers())
        cards += racer->Cards();
    return fmt::format("{} gems, {} coins, {} cards", Profile::Gems(), Profile::Coins(), cards);
}

GameDriver::Options AsSavedIn(const TemporaryFolder& folder)
{
    return {.player = GameDriver::Player::AsSaved, .driver = {.folder = folder.Path()}};
}

/// Plays a game that readies a reward with `prepare`, saves, grants it with `reward` and is killed while it is shown;
/// answers the wallet as it was saved just before. The folder keeps what the kill left.
std::string WalletBeforeAKilledReward(const TemporaryFolder& folder, const std::function<void(GameDriver&)>& prepare,
                                      const std::function<void(GameDriver&)>& reward)
{
    const TemporaryFolder notes;
    const std::string noted = notes.Path() + "/wallet";
    const ChildProcess play{[&] {
        GameDriver game{{.driver = {.folder = folder.Path()}}};
        prepare(game);
        Account::SaveToLocal();
        if (!Files::Write(noted, Wallet()))
            return false;
        reward(game);
        raise(SIGKILL);
        return false;
    }};
    EXPECT_FALSE(play.Succeeded());
    return Files::Read(noted).value_or("");
}

/// A kill while the rewards of a claimed mission are shown, before the player closes them.
TEST(SaveOrder, AMissionClaimedJustBeforeAKillIsPaidOrStillOpen)
{
    const TemporaryFolder folder;
    const std::string before = WalletBeforeAKilledReward(
        folder, [](GameDriver&) {},
        [](GameDriver& game) {
            DailyMissionsLogic::ClaimReward(*DailyMissionsLogic::Missions().at(0));
            game.Step(30);
        });
    ASSERT_FALSE(before.empty());

    const GameDriver game{AsSavedIn(folder)};
    const Shared<DailyMission> mission = DailyMissionsLogic::Missions().at(0);
    EXPECT_TRUE(!mission->claimedReward || Wallet() != before)
        << "claimed, but the balances are still " << Wallet() << " where the reward was " << mission->rewardGems
        << " gems and " << mission->rewardCoins << " coins";
}

/// The same, for a free box opened as its wait had run out.
TEST(SaveOrder, AFreeBoxOpenedJustBeforeAKillIsPaidOrStillOpen)
{
    const TemporaryFolder folder;
    const auto openBoxes = [](GameDriver& game) {
        TimerManager::Remove(FreeBox::TimerOf(0));
        TimerManager::Save();
        game.Tap("State_Home/Map/FreeBoxes");
        game.Settle();
        game.DismissPopups();
    };
    const std::string before = WalletBeforeAKilledReward(folder, openBoxes, [](GameDriver& game) {
        game.Tap("PitBox/Open");
        game.Await([&] { return game.TryFind("Popup_Rewards"); }, "the rewards");
    });
    ASSERT_FALSE(before.empty());

    const GameDriver game{AsSavedIn(folder)};
    const bool isOpened = TimerManager::GetRemainSeconds(FreeBox::TimerOf(0)) > 0;
    EXPECT_TRUE(!isOpened || Wallet() != before) << "opened, but the balances are still " << Wallet();
}

/// A profile that a game of the older kind kept under its own key is read at a launch that is killed before its first
/// save.
TEST(SaveOrder, ARecordOfTheOlderKindSurvivesAKillBeforeTheFirstSave)
{
    const TemporaryFolder folder;
    const TemporaryFolder notes;
    const std::string noted = notes.Path() + "/coins";
    // No server answers, so nothing is saved until the player's first step.
    const GameDriver::Options offline{.player = GameDriver::Player::AsSaved,
                                      .driver = {.folder = folder.Path()},
                                      .serverUrl = "http://127.0.0.1:9/",
                                      .waitsForHome = false};
    const auto launch = [&](const std::function<void()>& then) {
        const ChildProcess child{[&] {
            GameDriver game{offline};
            // Until the saved record is read: a first launch holds none.
            for (int frame = 0; frame < 300 && Profile::Data().Version() == 0; ++frame)
                game.Step();
            then();
            raise(SIGKILL);
            return false;
        }};
        EXPECT_FALSE(child.Succeeded());
    };
    // As a game of the older kind left it: the profile alone, under its old key.
    launch([] {
        ProfileData legacy;
        legacy[ProfileData::Cell::Coins].Encrypt(123'456);
        Halvik::PrefsEx::Delete("Account.LocalData");
        Halvik::PrefsEx::SetObject("Account.ProfileData", legacy);
    });
    launch([&] { Files::Write(noted, std::to_string(Profile::Coins())); });
    ASSERT_EQ(Files::Read(noted), "123456") << "the older record was not read";

    launch([&] { Files::Write(noted, std::to_string(Profile::Coins())); });
    EXPECT_EQ(Files::Read(noted), "123456");
}

} // namespace
