#include "core/storage/PrefsEx.h"
#include "data/account/Account.h"
#include "data/profile/Profile.h"
#include "driver/ChildProcess.h"
#include "driver/GameDriver.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "ui/localization/LocalKit.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

constexpr int JourneyStep = 3;

GameDriver::Options In(const TemporaryFolder& folder)
{
    return {.player = GameDriver::Player::AsSaved, .driver = {.folder = folder.Path()}};
}

/// What a player would miss: the account, the balances, the cars and the step of the journey.
std::string Progress()
{
    return fmt::format("{} gems {} coins {} cars {} step {}", Account::Username(), Profile::Gems(), Profile::Coins(),
                       Profile::Data().Racers().size(), Profile::Tutorials());
}

/// A first launch that earns something, saves it and quits, and answers what it saved.
std::string PlayAndQuit(const TemporaryFolder& folder)
{
    const TemporaryFolder notes;
    const std::string noted = notes.Path() + "/progress";
    const ChildProcess firstLaunch{[&] {
        GameDriver game{In(folder)};
        Profile::Grant("test", "earned", 80, 25'855);
        Profile::SetTutorials(JourneyStep);
        Account::SaveToLocal();
        Preferences::Save();
        return Files::Write(noted, Progress());
    }};
    EXPECT_TRUE(firstLaunch.Succeeded());
    return Files::Read(noted).value_or("nothing");
}

struct Damage {
    const char* name;
    /// The file below the game's folder.
    std::function<std::string(const Folders&)> file;
    /// The new content, or nothing to delete it.
    std::function<std::optional<std::string>(std::string)> change;
};

std::string AccountRecord(const Folders& folders)
{
    return folders.data + "/" + Halvik::PrefsEx::EncryptName("Account.LocalData") + ".halvik";
}

const auto DeviceId = [](const Folders& folders) { return folders.home + "/device-id"; };
const auto ItsCopy = [](const Folders& folders) { return folders.data + "/device-id"; };
const auto Key = [](const Folders& folders) { return folders.home + "/server/secret.key"; };
const auto Preferences = [](const Folders& folders) { return folders.preferencesFile; };
const auto Emptied = [](const std::string&) { return std::optional<std::string>{""}; };
const auto Deleted = [](const std::string&) { return std::optional<std::string>{}; };

const Damage Damages[] = {
    {"IdentifierEmptied", DeviceId, Emptied},
    {"IdentifierCutShort", DeviceId, [](std::string id) { return std::optional{id.substr(0, 20)}; }},
    {"IdentifierReplaced", DeviceId, [](const std::string&) { return std::optional{std::string(32, 'b')}; }},
    {"IdentifierDeleted", DeviceId, Deleted},
    {"IdentifiersCopyDeleted", ItsCopy, Deleted},
    {"KeyEmptied", Key, Emptied},
    {"KeyDeleted", Key, Deleted},
    {"AccountRecordEmptied", AccountRecord, Emptied},
    {"AccountRecordFlipped", AccountRecord,
     [](std::string record) {
         record[record.size() / 2] ^= 0x10;
         return std::optional{record};
     }},
    {"PreferencesEmptied", Preferences, Emptied},
};

class DamagedFiles : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFiles, CostNothingThatWasSaved)
{
    const TemporaryFolder folder;
    const std::string saved = PlayAndQuit(folder);
    ASSERT_THAT(saved, testing::HasSubstr("coins 25855"));

    const std::string file = GetParam().file(Folders::Locate(folder.Path(), "local"));
    ASSERT_TRUE(Files::Exists(file)) << file;
    const std::optional<std::string> changed = GetParam().change(Files::Read(file).value());
    changed ? Files::Write(file, *changed) : Files::Remove(file);

    const GameDriver game{In(folder)};
    EXPECT_EQ(Progress(), saved);
    EXPECT_TRUE(Halvik::GameManager::CurrentState()) << "the game is held up";
}

INSTANTIATE_TEST_SUITE_P(OneAtATime, DamagedFiles, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<Damage>& damage) { return damage.param.name; });

} // namespace
