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

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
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

/// Fills the disk once a race is under way and frees it once the player is home, then checks that the player was told
/// once, that no save was reported as done, and that the race's coins were saved without a relaunch.
void FillTheDiskDuringARace(const TemporaryFolder& folder, const std::function<void()>& fill,
                            const std::function<void()>& free)
{
    const TemporaryFolder notes;
    const std::string noted = notes.Path() + "/coins";
    const ChildProcess play{[&] {
        RaceDriver game{{.driver = {.folder = folder.Path()}}};
        AdLogic::SetTurnOffInterstitial(true);
        GlobalConfig::RemoteConfig().freeDrive.duration = 8;
        Account::SaveToLocal();
        const int coins = Profile::Coins();
        game.EnterFreeDrive();

        fill();
        game.WaitForFinish();
        game.Await([&] { return game.TryFind("Popup_Confirm/Message"); }, "the player to be told", 60);
        const bool isTold = game.TextOf("Popup_Confirm/Message") == Halvik::Localization::LocalKit::Get(111178);
        game.Tap("Popup_Confirm/Ok");
        game.CollectResults();
        bool isReportedSaved = true;
        Account::SyncWidthServer(false, [&](bool isSaved) { isReportedSaved = isSaved; });
        const bool isToldOnce = !game.TryFind("Popup_Confirm/Message");

        free();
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

TEST(Mishaps, AFileSizeLimitDuringARaceIsToldAndItsCoinsAreSavedOnceItIsLifted)
{
    const TemporaryFolder folder;
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{16, usual.rlim_max};
    FillTheDiskDuringARace(folder, [&] { setrlimit(RLIMIT_FSIZE, &full); }, [&] { setrlimit(RLIMIT_FSIZE, &usual); });
}

TEST(Mishaps, APreferencesFileThatCannotBeWrittenIsToldOnceAndWrittenOnceItCan)
{
    const TemporaryFolder folder;
    GameDriver game{In(folder)};
    // A folder in the way of the copy fails every write, even for a user whom no permission stops.
    const std::string inTheWay = Folders::Current().preferencesFile + ".copy";
    // A write of the start-up's own preferences may still be running, and would put the copy back.
    Preferences::Save();
    ASSERT_TRUE(Files::Remove(inTheWay) && Files::MakeFolder(inTheWay));
    // The writes run on another thread in real time, which the game's time outruns: each frame gives them a moment.
    const auto waitFor = [&](const std::function<bool()>& condition, std::string_view what) {
        game.WaitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds{1});
                return condition();
            },
            what, 600);
    };
    const auto failAgain = [&] { waitFor([&] { return !game.TakeErrors().empty(); }, "a write to fail"); };

    Preferences::SetInt("coins", 1);
    waitFor([&] { return game.TryFind("Popup_Confirm/Message"); }, "the player to be told");
    EXPECT_EQ(game.TextOf("Popup_Confirm/Message"), Halvik::Localization::LocalKit::Get(111178));
    game.Tap("Popup_Confirm/Ok");
    game.TakeErrors();
    Preferences::SetInt("coins", 2);
    // A write begins only once the one before it was seen to fail.
    failAgain();
    failAgain();
    EXPECT_FALSE(game.TryFind("Popup_Confirm/Message")) << "told again";

    std::filesystem::remove(inTheWay);
    waitFor(
        [] {
            return Files::Read(Folders::Current().preferencesFile).value_or("").find(R"("coins":2)") !=
                   std::string::npos;
        },
        "the preferences to be written");
}

/// Writes to the file until the disk is full, and answers whether it is.
bool FillUp(const std::string& file)
{
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const std::string block(4096, 'x');
    for (std::size_t size = block.size(); size > 0; size /= 2)
        while (write(descriptor, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    const bool isFull = errno == ENOSPC;
    close(descriptor);
    return isFull;
}

TEST(Mishaps, AFullFileSystemDuringARaceIsToldAndItsCoinsAreSavedOnceThereIsSpace)
{
    const TemporaryFolder folder;
    // The mount is this test process's own, and goes with it.
    if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=64m,mode=0700") != 0)
        GTEST_SKIP() << "mounting a small file system needs root and a kernel that allows it here";
    const std::string filler = folder.Path() + "/filler";
    FillTheDiskDuringARace(folder, [&] { ASSERT_TRUE(FillUp(filler)); }, [&] { Files::Remove(filler); });
    umount2(folder.Path().c_str(), MNT_DETACH);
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
