/*
 * Launches the game on a temporary folder, harms or removes some of what it saved, and launches it
 * again to see what the player still has. The first launch runs in a child process and hands its
 * progress back through a file; the second usually runs in the test itself. One group of tests
 * expects everything to survive, and the others cover a server that lost its accounts and a device
 * that lost its identifier.
 */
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
    // The username stands first and is followed by a space. The tests below cut the text there to
    // compare the account and the rest separately.
    return fmt::format("{} gems {} coins {} cars {} step {}", Account::Username(), Profile::Gems(), Profile::Coins(),
                       Profile::Data().Racers().size(), Profile::Tutorials());
}

/// A first launch that earns something, saves it and quits, and answers what it saved.
std::string PlayAndQuit(const TemporaryFolder& folder)
{
    // A folder apart from the game's, so the note does not lie among the files under test.
    const TemporaryFolder notes;
    const std::string noted = notes.Path() + "/progress";
    // A process of its own keeps the static state of this launch out of the next one, which must
    // learn everything from the files.
    const ChildProcess firstLaunch{[&] {
        GameDriver game{In(folder)};
        Profile::Grant("test", "earned", 80, 25'855);
        Profile::SetTutorials(JourneyStep);
        Account::SaveToLocal();
        // The account and the preferences are saved by separate calls, and the tests need both on
        // disk before the process ends.
        Preferences::Save();
        return Files::Write(noted, Progress());
    }};
    EXPECT_TRUE(firstLaunch.Succeeded());
    // If the note is missing this answers "nothing", which the callers' checks on the coins or the
    // username can tell from real progress.
    return Files::Read(noted).value_or("nothing");
}

// One way to harm one file. The name becomes the name of the test, so it has to be unique and made
// of letters, digits or underscores.
struct Damage {
    const char* name;
    /// The file below the game's folder.
    std::function<std::string(const Folders&)> file;
    /// The new content, or nothing to delete it.
    std::function<std::optional<std::string>(std::string)> change;
};

std::string AccountRecord(const Folders& folders)
{
    // The record's file name is derived from its preference name, so the test has to derive it in
    // the same way to find it.
    return folders.data + "/" + Halvik::PrefsEx::EncryptName("Account.LocalData") + ".halvik";
}

const auto DeviceId = [](const Folders& folders) { return folders.home + "/device-id"; };
const auto ItsCopy = [](const Folders& folders) { return folders.data + "/device-id"; };
const auto Key = [](const Folders& folders) { return folders.home + "/server/secret.key"; };
const auto Database = [](const Folders& folders) { return folders.home + "/server/outpace.db"; };
const auto Preferences = [](const Folders& folders) { return folders.preferencesFile; };
// An empty text leaves a file of no length, while no text at all, as in Deleted, removes the file.
// The two are separate cases for whoever reads it.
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
         // Flips a single bit of the last byte, so the length stays right and only the content is
         // wrong.
         record.back() ^= 0x10;
         return std::optional{record};
     }},
    {"DatabaseDeleted", Database, Deleted},
    {"DatabaseGarbled", Database,
     [](std::string database) { return std::optional{std::string(database.size(), 'x')}; }},
    {"PreferencesEmptied", Preferences, Emptied},
};

class DamagedFiles : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFiles, CostNothingThatWasSaved)
{
    const TemporaryFolder folder;
    const std::string saved = PlayAndQuit(folder);
    // Makes sure that the first launch really earned and saved something. Otherwise two empty
    // states would compare as equal below.
    ASSERT_THAT(saved, testing::HasSubstr("coins 25855"));

    const std::string file = GetParam().file(Folders::Locate(folder.Path(), "local"));
    // A path that no longer matches the game's layout would harm nothing, and the test would pass
    // without testing.
    ASSERT_TRUE(Files::Exists(file)) << file;
    const std::optional<std::string> changed = GetParam().change(Files::Read(file).value());
    changed ? Files::Write(file, *changed) : Files::Remove(file);

    // Declared after the folder, so it is destroyed before it.
    const GameDriver game{In(folder)};
    EXPECT_EQ(Progress(), saved);
    // Equal progress is not enough: the game must also have reached a state, and not be waiting at
    // a question.
    EXPECT_TRUE(Halvik::GameManager::CurrentState()) << "the game is held up";
}

TEST(LostServerAccounts, KeepTheProgressAndGiveItToANewAccount)
{
    const auto removeFolder = [](const std::string& server) { std::filesystem::remove_all(server); };
    // Takes the copy along with the key. KeyDeleted above removes the key alone and expects
    // nothing to be lost.
    const auto removeKey = [](const std::string& server) {
        Files::Remove(server + "/secret.key");
        Files::Remove(server + "/secret.key.copy");
    };
    // The plus turns each lambda into a plain function pointer. Without it the two tuples would
    // differ in type and could not share one list.
    for (const auto& [loss, lose, hadDatabase] :
         {std::tuple{"folder", +removeFolder, false}, std::tuple{"key", +removeKey, true}}) {
        SCOPED_TRACE(fmt::format("the server lost its {}", loss));
        const TemporaryFolder folder;
        const std::string saved = PlayAndQuit(folder);
        const std::string server = folder.Path() + "/server";
        lose(server);

        GameDriver game{In(folder)};
        EXPECT_FALSE(game.TryFind("Popup_Confirm/Message"))
            << "the account is taken to have moved, which wipes the device";
        const std::string progress = Progress();
        // Cuts off the username, so gems, coins, cars and step must be the same while the account
        // may differ. The next check then demands that it does differ.
        EXPECT_EQ(progress.substr(progress.find(' ')), saved.substr(saved.find(' ')));
        EXPECT_NE(progress, saved) << "the same account from a server that lost it";
        // Keeping the progress on the device is half of it; the new account has to receive it too,
        // so the test waits until the sync is done.
        Account::SyncWidthServer(true);
        game.WaitUntil(Account::Synced, "the progress to reach the new account");
        // Only losing the key leaves a database behind. It must then still be there under a new
        // name that starts with "outpace.db.lost-".
        if (hadDatabase)
            EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator{server}, [](const auto& entry) {
                return entry.path().filename().string().starts_with("outpace.db.lost-");
            })) << "the old database was not kept";
    }
}

/// A launch that finds every copy of the identifier gone asks the player, who answers with that button.
bool AnswerForTheLostIdentifier(const TemporaryFolder& folder, const char* button)
{
    const ChildProcess launch{[&] {
        // Does not wait for the home screen, because the launch stops at the question and then
        // quits.
        GameDriver game{
            {.player = GameDriver::Player::AsSaved, .driver = {.folder = folder.Path()}, .waitsForHome = false}};
        game.WaitUntil([&] { return game.IsTappable(button); }, "the question");
        // Read before the tap, since the answer closes the question. The launch counts as good
        // only if this text was shown and no game state was ever current at the end.
        const bool isAsked = game.TextOf("Popup_Confirm/Message") == Halvik::Localization::LocalKit::Get(111179);
        game.Tap(button);
        game.WaitUntil(Application::IsQuitRequested, "the game to quit");
        return isAsked && !Halvik::GameManager::CurrentState();
    }};
    return launch.Succeeded();
}

TEST(LostIdentifier, IsToldAndStartingAfreshSetsTheOldFilesAside)
{
    const TemporaryFolder folder;
    const std::string saved = PlayAndQuit(folder);
    const Folders folders = Folders::Locate(folder.Path(), "local");
    // Both copies have to go. With either one left, the cases above expect the game to carry on
    // without loss.
    Files::Remove(DeviceId(folders));
    Files::Remove(ItsCopy(folders));
    const std::string record = Files::Read(AccountRecord(folders)).value();

    // Declining comes first and must leave all as it was, so that the second launch meets the same
    // question on the same folder.
    ASSERT_TRUE(AnswerForTheLostIdentifier(folder, "Popup_Confirm/Cancel"));
    EXPECT_EQ(Files::Read(AccountRecord(folders)), record) << "declining changes nothing";
    EXPECT_FALSE(Files::Exists(DeviceId(folders))) << "a new identifier was kept over the saved account";

    ASSERT_TRUE(AnswerForTheLostIdentifier(folder, "Popup_Confirm/Ok"));
    std::vector<std::string> setAside;
    // Starting afresh renames the data folder instead of deleting it. Exactly one such folder may
    // exist, and the record in it must equal the one read before, byte for byte.
    for (const auto& entry : std::filesystem::directory_iterator{folder.Path() + "/profiles/local"})
        if (entry.path().filename().string().starts_with("data.lost-"))
            setAside.push_back(entry.path() / std::filesystem::path{AccountRecord(folders)}.filename());
    ASSERT_EQ(setAside.size(), 1);
    EXPECT_EQ(Files::Read(setAside[0]), record);

    const GameDriver game{In(folder)};
    EXPECT_TRUE(Halvik::GameManager::CurrentState());
    // The launch after that is a new start: it reaches a state without a question, has none of the
    // old coins and plays under another username.
    EXPECT_THAT(Progress(), testing::Not(testing::HasSubstr("coins 25855")));
    EXPECT_NE(Account::Username(), saved.substr(0, saved.find(' ')));
}

// Runs the test once for each entry of the table, each on a fresh folder, so one kind of damage
// cannot hide another.
INSTANTIATE_TEST_SUITE_P(OneAtATime, DamagedFiles, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<Damage>& damage) { return damage.param.name; });

} // namespace
