#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "driver/ChildProcess.h"
#include "driver/RaceDriver.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/device/Preferences.h"
#include "engine/net/Web.h"
#include "services/ads/AdLogic.h"
#include "support/Soak.h"
#include "ui/localization/LocalKit.h"
#include "ui/popups/Popup_Loading.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace {

GameDriver::Options In(const TemporaryFolder& folder, bool waitsForHome = true)
{
    return {.player = GameDriver::Player::AsSaved, .driver = {.folder = folder.Path()}, .waitsForHome = waitsForHome};
}

void EarnACoinAndSave()
{
    Profile::Grant("test", "coin", 0, 1);
    Preferences::SetInt("coins", Profile::Coins());
    Account::SaveToLocal();
    Preferences::Save();
}

void SetServerReachable(bool isReachable)
{
    Web::Intercept([=](const WebRequest&) {
        return isReachable ? std::nullopt : std::optional{WebReply{.failure = WebReply::Failure::Connection}};
    });
}

TEST(Mishaps, AKillAtAnyMomentLeavesTheLastCompleteSave)
{
    const TemporaryFolder folder;
    Random dice{Soak::Seed()};
    int saved = 0;
    for (int round = 0; round < Soak::Rounds(5); ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        // Reports each balance once it is saved, and fails by reporting nothing when it loads less than the last one.
        const ChildProcess saver{[&] {
            const GameDriver game{In(folder, false)};
            if (Profile::Coins() < saved || Preferences::GetInt("coins") < saved)
                return false;
            for (int coins = 0;
                 EarnACoinAndSave(), coins = Profile::Coins(), write(channel[1], &coins, sizeof coins) > 0;) {
            }
            return false;
        }};
        close(channel[1]);
        ASSERT_GT(read(channel[0], &saved, sizeof saved), 0) << "the save of round " << round - 1 << " was lost";
        std::this_thread::sleep_for(std::chrono::microseconds{dice.Int(0, 20'000)});
        kill(saver.id, SIGKILL);
        while (read(channel[0], &saved, sizeof saved) > 0) {
        }
        close(channel[0]);
        saver.Succeeded();
    }
}

TEST(Mishaps, AFullDiskLosesNoEarlierSave)
{
    const TemporaryFolder folder;
    const ChildProcess firstLaunch{[&] {
        GameDriver game{In(folder)};
        Profile::Grant("test", "coins", 0, 776 - Profile::Coins() % 1000 + 1000);
        EarnACoinAndSave();

        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{16, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
        EarnACoinAndSave();
        game.Wait(1);
        return !game.TakeErrors().empty();
    }};
    ASSERT_TRUE(firstLaunch.Succeeded());

    const GameDriver game{In(folder)};
    EXPECT_EQ(Profile::Coins() % 1000, 777);
    EXPECT_EQ(Preferences::GetInt("coins"), Profile::Coins());
}

TEST(Mishaps, ADiskThatFillsDuringARaceIsToldAndItsCoinsAreSavedOnceThereIsSpace)
{
    const TemporaryFolder folder;
    const TemporaryFolder notes;
    const std::string noted = notes.Path() + "/coins";
    const ChildProcess play{[&] {
        RaceDriver game{{.driver = {.folder = folder.Path()}}};
        AdLogic::SetTurnOffInterstitial(true);
        GlobalConfig::RemoteConfig().freeDrive.duration = 8;
        Account::SaveToLocal();
        const int coins = Profile::Coins();
        game.EnterFreeDrive();

        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{16, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        game.WaitForFinish();
        game.Await([&] { return game.TryFind("Popup_Confirm/Message"); }, "the player to be told", 60);
        const bool isTold = game.TextOf("Popup_Confirm/Message") == Halvik::Localization::LocalKit::Get(111178);
        game.Tap("Popup_Confirm/Ok");
        game.CollectResults();
        bool isReportedSaved = true;
        Account::SyncWidthServer(false, [&](bool isSaved) { isReportedSaved = isSaved; });
        const bool isToldOnce = !game.TryFind("Popup_Confirm/Message");

        setrlimit(RLIMIT_FSIZE, &usual);
        game.Wait(15);
        if (!isTold || isReportedSaved || !isToldOnce || Profile::Coins() <= coins ||
            !Files::Write(noted, std::to_string(Profile::Coins())))
            return false;
        // No save at quitting, which would hide a failure to save before.
        raise(SIGKILL);
        return false;
    }};
    EXPECT_FALSE(play.Succeeded());
    ASSERT_TRUE(Files::Exists(noted)) << "the race went wrong";

    const GameDriver game{In(folder)};
    EXPECT_EQ(std::to_string(Profile::Coins()), Files::Read(noted));
}

/// What the server must hold once the game has synced.
std::string Progress()
{
    return fmt::format("gems {} coins {} races {}", Profile::Gems(), Profile::Coins(), Profile::TotalRaces());
}

TEST(Mishaps, PlayGoesOnWhileTheServerIsAwayAndSyncsWhenItIsBack)
{
    const TemporaryFolder folder;
    const TemporaryFolder notes;
    const std::string progressFile = notes.Path() + "/progress";
    const ChildProcess play{[&] {
        RaceDriver game{{.driver = {.folder = folder.Path()}}};
        AdLogic::SetTurnOffInterstitial(true);
        constexpr int RaceSeconds = 8;
        GlobalConfig::RemoteConfig().freeDrive.duration = RaceSeconds;
        Random dice{Soak::Seed()};
        for (int round = 0; round < Soak::Rounds(1); ++round) {
            SCOPED_TRACE(fmt::format("round {}", round));
            SetServerReachable(false);
            game.frameSeconds = 1.0f / 15;
            const int races = Profile::TotalRaces();
            const int coins = Profile::Coins();
            game.PlayFreeDrive();
            EXPECT_EQ(Profile::TotalRaces(), races + 1);
            EXPECT_GT(Profile::Coins(), coins);
            game.frameSeconds = 1.0f / 60;
            Account::SyncWidthServer(true);
            game.Wait(round == 0 ? 30 : dice.Float() * 120);
            EXPECT_FALSE(Account::Synced());
            EXPECT_FALSE(Popup_Loading::IsOpen());

            SetServerReachable(true);
            game.frameSeconds = 0.2f;
            game.WaitUntil(Account::Synced, "the header to try again", 400);
        }
        return Files::Write(progressFile, Progress()) && !testing::Test::HasFailure();
    }};
    ASSERT_TRUE(play.Succeeded());

    // The same device, installed afresh, gets back from the server all that was played while it was away.
    std::filesystem::remove_all(folder.Path() + "/profiles");
    const GameDriver game{In(folder)};
    EXPECT_EQ(Progress(), Files::Read(progressFile).value_or(""));
}

TEST(Mishaps, AFirstLaunchWithoutAServerOffersARetryAndALaterOnePlaysOffline)
{
    const TemporaryFolder folder;
    SetServerReachable(false);
    const ChildProcess firstLaunch{[&] {
        GameDriver game{In(folder, false)};
        game.WaitUntil([&] { return game.TryFind("Popup_Loading/Retry"); }, "the retry button");
        game.Wait(1);
        const bool wasHeld = !Halvik::GameManager::CurrentState();
        SetServerReachable(true);
        game.Tap("Popup_Loading/Retry");
        game.Settle();
        return wasHeld && Halvik::GameManager::CurrentState();
    }};
    ASSERT_TRUE(firstLaunch.Succeeded());

    const GameDriver game{In(folder)};
    EXPECT_TRUE(Halvik::GameManager::CurrentState());
}

} // namespace
