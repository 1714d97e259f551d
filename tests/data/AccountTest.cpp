/*
 * Drives the client's account, profile, league and avatar code against a Server that runs inside
 * the test. A request first meets the fixture's script, and one without a scripted reply goes on
 * to that server, so a test can fail or fake a single call and leave the rest real. Three states
 * matter throughout: the profile in memory, its copy in the preferences, and the record on the
 * server. The AvatarFiles tests need no server and hold the avatar reader and writer to the
 * results of the general JSON ones.
 */
#include "data/account/Account.h"

#include "core/helpers/Utilities.h"
#include "core/screens/GameManager.h"
#include "core/storage/Core.h"
#include "data/DataFixture.h"
#include "data/account/AvatarFile.h"
#include "data/account/UiAvatarLoader.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/server/Network.h"
#include "driver/KitStage.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "server/Server.h"
#include "ui/popups/Popup_Loading.h"

#include <cstdlib>
#include <ctime>
#include <numeric>

namespace AvatarFile {

/// A failure names the picture's sizes rather than dumping its bytes.
void PrintTo(const ImageInfo& image, std::ostream* out)
{
    *out << fmt::format("{}x{} format {} with {} bytes", image.width, image.height, image.format, image.bytes.size());
}

} // namespace AvatarFile

namespace Online = Halvik::Online;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The account against the real server.
class Accounts : public DataFixture {
protected:
    // The base class has pointed the domain at an address for tests without a server, so it is
    // replaced here. The server member already exists when this body runs, which makes its URL
    // available.
    Accounts()
    {
        Online::SetOnlineDomain(server.BaseUrl());
        ShowKitStage(driver).AddComponent<Account>();
    }

    bool Login() { return Await(Account::Login).first; }
    bool Upload() { return Await(Account::SyncWidthServer, true).first; }
    static Account::LocalData Saved() { return Halvik::PrefsEx::GetObject<Account::LocalData>("Account.LocalData"); }

    /// What a new installation on the same device starts with.
    static void Reinstall()
    {
        // Clearing the preferences leaves the profile in memory as it was, so it is loaded again
        // from the now empty store. The server's record is not touched.
        Halvik::PrefsEx::ClearData();
        Account::LoadFromLocal();
    }

    /// Another device's account, whose saved profile has reached that story level. The client holds its token.
    Online::Profile::Data MakeOtherAccount(int storyLevel)
    {
        // The login is sent by hand, because Account::Login would use this device's own id.
        // Afterwards the client acts as the other account until something logs in again, so the
        // place of this call in a test decides who makes the requests that follow.
        std::string token;
        const std::string body = fmt::format(R"({{"game_id":"outpace-0001","device_id":"{}"}})", std::string(32, 'B'));
        Web::Send({.url = server.BaseUrl() + "login.php", .body = body},
                  [&](const WebReply& reply) { token = DataNode::ParseJson(reply.body)["data"].AsString(); });
        driver.Step();
        Online::Login(otherToken = token, {});
        // The story level is the ninth number of the list "i", and "v" is the game version that
        // wrote the record.
        Store(fmt::format(R"({{"v": 85, "i": [0, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0]}})", storyLevel));
        return Await<Online::Profile::Data>(Online::Profile::Get).second;
    }

    // Writes a record straight to the account whose token the client holds, without going through
    // the local profile. It is a void function of its own because ASSERT_TRUE can't be used in one
    // that returns a value.
    void Store(const std::string& json)
    {
        ASSERT_TRUE(Await(Online::Userdata::Set, 0, 0, Halvik::Utilities::CompressString(json), "").first);
    }

    // Must stay above the server, which takes its path on construction and is destroyed before the
    // folder is.
    TemporaryFolder serverFolder;
    Server server{{.dataFolder = serverFolder.Path(), .contentFolder = Files::ContentFolder()}};
    // Kept so that a test can script a login reply that hands this device the other account.
    std::string otherToken;
};

TEST_F(Accounts, AProfileOutlivesItsInstallation)
{
    EXPECT_FALSE(Upload());
    // False does not mean that the login failed: the account exists afterwards, as its username
    // shows. The same call answers true once a profile has been uploaded.
    EXPECT_FALSE(Login());
    const std::string username = Account::Username();
    EXPECT_EQ(username.size(), 6);
    EXPECT_TRUE(Account::IsNewsUpdated());
    EXPECT_THAT(GlobalConfig::RemoteConfig().realtime.address, testing::StartsWith("127.0.0.1:"));

    Profile::Grant("test", "", 80, 25000);
    EXPECT_TRUE(Upload());
    requests.clear();
    EXPECT_TRUE(Upload());
    EXPECT_TRUE(Login());
    // The repeated upload and the login after it cost one request between them.
    EXPECT_EQ(requests.size(), 1);

    Reinstall();
    // Zero coins prove that the local copy is gone, so the 25000 below can only come from the
    // server.
    EXPECT_EQ(Profile::Coins(), 0);
    EXPECT_TRUE(Login());
    EXPECT_EQ(Account::Username(), username);
    EXPECT_EQ(Profile::Coins(), 25000);
    EXPECT_TRUE(Account::Synced());

    for (const std::string& secret : {Saved().token, Account::Password(), Halvik::Core::DeviceId()})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    // This covers the whole test, so the refused upload at its start must not log an error either.
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}

TEST_F(Accounts, APauseSaves)
{
    Profile::SetStoryLevel(3);
    driver.SetPaused(true);
    // Emptying the profile in memory means that the level can only return from what the pause
    // wrote.
    Profile::Reset();
    Account::LoadFromLocal();
    EXPECT_EQ(Profile::StoryLevel(), 3);
}

TEST_F(Accounts, AChangeDuringAnUploadIsNotTakenAsSynced)
{
    Login();
    // Not awaited on purpose: the level changes before a driver step can deliver the reply. That
    // reply then confirms the older profile, and must not mark the newer one as synced.
    Account::SyncWidthServer(true);
    Profile::SetStoryLevel(1);
    Account::SaveToLocal();
    driver.Step(3);
    EXPECT_FALSE(Account::Synced());
}

TEST_F(Accounts, TheConfigurationAndTheNewsAreAskedForAtTheLocalTime)
{
    constexpr std::int64_t TicksPerSecond = 10'000'000;
    constexpr std::int64_t AheadOfUtc = (5 * 3600 + 30 * 60) * TicksPerSecond;
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
    // In this notation the sign is reversed: -5:30 is a zone five and a half hours ahead of UTC.
    setenv("TZ", "XYZ-5:30", 1);
    tzset();
    Login();
    // Read after the login, so a request's local time lies at most AheadOfUtc beyond it. A request
    // sent two seconds earlier gives AheadOfUtc minus two seconds, well within the minute allowed
    // below.
    const std::int64_t utc = Time::TicksSinceYearOne(Time::UtcMilliseconds());
    // The zone is put back before the first ASSERT, which could otherwise leave the test early and
    // keep the changed zone for later ones.
    zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
    tzset();

    for (const char* file : {"ww_config.txt?", "ww_news.txt?"}) {
        const auto request = std::ranges::find_if(
            requests, [&](const WebRequest& sent) { return sent.url.find(file) != std::string::npos; });
        ASSERT_NE(request, requests.end()) << file;
        const std::int64_t ticks = std::stoll(request->url.substr(request->url.find('?') + 1));
        EXPECT_THAT(ticks - utc, testing::AllOf(testing::Le(AheadOfUtc), testing::Gt(AheadOfUtc - 60 * TicksPerSecond)))
            << file;
    }
}

TEST_F(Accounts, EachLaunchAsksForTheConfigurationAndTheNewsAgain)
{
    Login();
    ASSERT_EQ(CountRequests("config.txt"), 1);
    requests.clear();
    // Games can run one after another in one process, and what an earlier one fetched is not this one's.
    ShowKitStage(driver).AddComponent<Account>();
    Login();
    EXPECT_EQ(CountRequests("config.txt"), 1);
    EXPECT_EQ(CountRequests("news.txt"), 1);
}

TEST_F(Accounts, WithoutTheConfigurationNothingIsCalledUntilARetry)
{
    // The outage queues five replies, enough for the attempts of one call. The first login uses
    // them up, and the second one reaches the server.
    ScriptOutage("config.txt");
    EXPECT_FALSE(Login());
    EXPECT_EQ(CountRequests(".php"), 0);
    Login();
    EXPECT_FALSE(Account::Username().empty());
}

TEST_F(Accounts, AForcedUpdateEndsTheLoginUnanswered)
{
    Script("login.php", R"({"msg": "invalid_params", "data": "update"})");
    // Await can't serve here, since it waits for an answer and this login must give none. The
    // callback fails the test if it is called, and the wait gives it time to be.
    Account::Login([](bool) { FAIL(); });
    driver.Wait(1);
    EXPECT_TRUE(Popup_Loading::ForceUpdate);
}

TEST_F(Accounts, ANewerGamesRecordIsNeverUploadedOver)
{
    Login();
    // Version 86 is newer than the running game, so the record may hold things that this game
    // would lose by writing it back.
    Store(R"({"v": 86, "i": [0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0]})");
    Reinstall();
    // Store has just written to the server itself, so counting starts after it.
    requests.clear();
    Login();
    EXPECT_EQ(Profile::StoryLevel(), 0);
    EXPECT_FALSE(Upload());
    // Loading again acts as a restart: the refusal has to outlast it, and the count below shows
    // that nothing was even sent.
    Account::LoadFromLocal();
    EXPECT_FALSE(Upload());
    EXPECT_EQ(CountRequests("data-set.php"), 0);

    // Once the game is as new as the record, the same login accepts it and brings level 9.
    GlobalConfig::Instance().version = 86;
    EXPECT_TRUE(Login());
    EXPECT_EQ(Profile::StoryLevel(), 9);
}

TEST_F(Accounts, AfterInvalidAnotherAccountIsFetchedBeforeAnyUpload)
{
    // Made first, because it leaves the client with the other account's token. The login below
    // returns the client to this device's own account.
    const Online::Profile::Data other = MakeOtherAccount(7);
    Login();
    Profile::SetStoryLevel(1);
    Script("login.php", R"({"msg": "invalid_params", "data": "invalid"})");
    EXPECT_FALSE(Login());

    const std::string otherLogin = fmt::format(R"({{"msg": "ok", "data": "{}"}})", otherToken);
    Script("login.php", otherLogin);
    // The login now succeeds with the other token, but its profile can't be fetched. The device
    // still holds level 1 of the old account, and an upload at this point would overwrite the
    // other account's level 7.
    ScriptOutage("profile-get.php");
    EXPECT_FALSE(Login());
    EXPECT_FALSE(Upload());

    // A scripted reply is used up by one request, so the login has to be scripted again.
    Script("login.php", otherLogin);
    EXPECT_TRUE(Login());
    EXPECT_EQ(Account::Username(), other.username);
    EXPECT_EQ(Profile::StoryLevel(), 7);
}

TEST_F(Accounts, ATransferWipesTheDeviceAndBringsTheOtherProfile)
{
    const Online::Profile::Data other = MakeOtherAccount(7);
    Login();
    Profile::SetStoryLevel(1);
    Profile::SetScore(1234);

    Account::Transfer(other.username, "wrong");
    driver.Wait(1);
    // After a wrong password, Back just closes the popup. After a successful transfer it quits the
    // game, so that the next launch starts with the new account.
    Halvik::GameManager::CurrentPopup()->Back();
    EXPECT_FALSE(Application::IsQuitRequested());

    Account::Transfer(other.username, other.password);
    driver.Wait(1);
    // Between the transfer and the restart uploads are refused, or the emptied profile could
    // replace the one being brought over.
    EXPECT_FALSE(Upload());
    Halvik::GameManager::CurrentPopup()->Back();
    EXPECT_TRUE(Application::IsQuitRequested());
    // A fresh profile starts with a score of 1000, so the 1234 set above has been wiped.
    EXPECT_EQ(Profile::Score(), 1000);

    Account::LoadFromLocal();
    EXPECT_TRUE(Login());
    EXPECT_EQ(Profile::StoryLevel(), 7);
    EXPECT_THAT(log, Not(HasSubstr(other.password)));
}

TEST_F(Accounts, ScoresAndNamesReachTheLeaderboard)
{
    Login();
    EXPECT_TRUE(Await(Network::SendNickname, "Roya").first);
    Network::AddScore(25);
    EXPECT_EQ(Profile::Score(), 1025);
    // AddScore takes no callback to wait for, so a few steps let its request finish before the
    // league is asked.
    driver.Step(3);
    EXPECT_EQ(Await<Online::League::LeagueInfo>(Online::League::GetInfo, Network::LeagueName).second.score, 1025);
    EXPECT_TRUE(Await(Network::SendPrizeResult).first);

    const auto board = Await<Online::League::Leaderboard>(Network::GetTopPlayersAndLegends).second;
    ASSERT_EQ(board.total.size(), 1);
    EXPECT_EQ(board.total[0].nickname, "Roya");
}

TEST_F(Accounts, AnotherPlayerSeesUnlockedCarsWithTheirOwnMarks)
{
    Login();
    const std::string owner = Account::Username();
    Profile::Racers::Unlock(Profile::Racers::GetCurrentProfile()->Id());
    // Racer 440 gets a card but is not unlocked, and the single entry in rp below shows that it
    // stays out of the public data.
    Profile::Racers::AddCards(440, 1);
    ASSERT_TRUE(Upload());

    // From here on the client holds the visitor's token, so the marks and the friend request are
    // the visitor's.
    const std::string visitor = MakeOtherAccount(0).username;
    EXPECT_TRUE(Await(Online::Social::Set, owner, std::vector<Online::Social::Change>{{100, 1, 1}}).first);
    std::vector<Shared<Halvik::Network::PlayerInfoResponse>> infos;
    for (const std::string& username : {owner, visitor}) {
        Network::GetPlayerInfo(username, [&](const auto& info) { infos.push_back(info); });
        // Stepping inside the loop finishes one answer before the next is asked for, which keeps
        // infos in the order of the names.
        driver.Step(3);
    }
    ASSERT_THAT(infos, testing::ElementsAre(testing::NotNull(), testing::IsNull()));
    EXPECT_EQ(infos[0]->publicData.SelectedRacer(), 100);
    EXPECT_EQ(infos[0]->publicData.rp.size(), 1);
    const Online::Social::AssetData& car = infos[0]->socials.at(0);
    EXPECT_EQ(car.asset_id, 100);
    EXPECT_TRUE(car.wasViewd && car.myLike && car.LikeChange() == 0);

    const auto friendship = Await<Online::Friends::Friendship>(Online::Friends::Add, owner);
    EXPECT_EQ(friendship.second.username, owner);
}

TEST_F(Accounts, AnAvatarIsDownloadedOnceAndNeverReplacesALaterOne)
{
    // Builds a widget in code. The image is put into the loader's first reflected field, so this
    // depends on the order in which the loader declares its fields.
    const auto make = [] {
        SceneObject& object = SceneObject::Create("Avatar");
        auto& loader = object.AddComponent<UiAvatarLoader>();
        *FieldsOf(loader).front().As<Ref<Image>>() = object.AddComponent<Image>();
        return Ref{loader};
    };
    std::vector<bool> answers;
    const auto note = [&](bool ok) { answers.push_back(ok); };

    const Ref<UiAvatarLoader> gone = make();
    // Destroyed while its avatar is still on the way: its callback must stay silent.
    DestroyImmediately(gone->Setup(1, note).Owner());
    const Ref<UiAvatarLoader> widget = make();
    const Image& image = *widget->GetComponent<Image>();
    // The second call overrides the first before avatar 2 can arrive. Id 0 shows the default
    // picture and gives no answer.
    widget->Setup(2, note).Setup(0, note);
    driver.Step(2);
    EXPECT_EQ(image.sprite, GlobalFactory::Instance().defaultAvatar);
    EXPECT_TRUE(answers.empty());

    widget->Setup(999, note);
    driver.Step(2);
    widget->SetupWithDelay(3, 1, note);
    driver.Wait(0.4f);
    // False is for avatar 999 and true for the delayed one. The destroyed widget and the
    // overridden calls added nothing.
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
    EXPECT_EQ(CountRequests("avatars/1.jpg"), 1);
    const Pixels picture = Pixels::Decode(Resources::ReadFile("Server/avatars/1.jpg").value()).value();
    ASSERT_TRUE(image.sprite && image.sprite->texture);
    EXPECT_EQ(image.sprite->texture->Read().rgba, picture.rgba);
    EXPECT_EQ(UiAvatarLoader::LoadFromFile(1)->Read().rgba, picture.rgba);
}

TEST_F(Accounts, ACachedAvatarWhoseSizesAndBytesDisagreeIsNotCached)
{
    const auto isCached = [](int width, int height, int bytes) {
        const std::string json = fmt::format(R"({{"obj": {{"width": {}, "height": {}, "bytes": {}}}}})", width, height,
                                             ToJson(std::vector<int>(bytes)));
        Halvik::PrefsEx::SetUntypedObject("avatars_5", FromJson<DataNode>(json).value());
        return UiAvatarLoader::LoadFromFile(5) != nullptr;
    };
    // Four bytes a pixel: 2 x 3 x 4 = 24.
    EXPECT_TRUE(isCached(2, 3, 24));
    EXPECT_FALSE(isCached(2, 3, 23));
    EXPECT_FALSE(isCached(2, 3, 25));
    // The product is 24 here too, so the signs need a check of their own.
    EXPECT_FALSE(isCached(-2, -3, 24));
    // 65536 x 65536 x 4 is 2^34, which wraps to 0 in 32 bits and would then match the empty list.
    EXPECT_FALSE(isCached(65536, 65536, 0));
}

using AvatarFile::ImageInfo;
using AvatarFiles = DataFixture;

TEST_F(AvatarFiles, TheFileIsTheTextOfTheGeneralWriter)
{
    // The 256 values fill an 8 x 8 picture exactly and cover numbers of one, two and three digits.
    std::vector<std::uint8_t> everyByte(256);
    std::iota(everyByte.begin(), everyByte.end(), 0);
    const ImageInfo images[] = {
        {.width = 8, .height = 8, .bytes = everyByte},
        {.width = 1, .height = 1, .bytes = {255, 0, 10, 9}},
        {},
        {.width = -3, .height = 2000, .format = 1, .bytes = {7}},
    };
    for (const ImageInfo& image : images) {
        const std::string json = AvatarFile::Write(image);
        EXPECT_EQ(json, Halvik::PrefsEx::ObjectJson(image));
        // The writer and the direct reader don't judge the sizes: the empty and the negative
        // picture must come back unchanged as well. Refusing them is left to the loading.
        EXPECT_EQ(AvatarFile::ReadDirectly(json), image) << json;
    }

    UiAvatarLoader::SaveToFile(3, *Texture::Create({{8, 8}, everyByte}));
    EXPECT_EQ(Halvik::PrefsEx::GetUntypedJson("avatars_3"), Halvik::PrefsEx::ObjectJson(images[0]));
}

TEST_F(AvatarFiles, ASavedPictureLoadsBackAsItWas)
{
    Pixels picture = Pixels::Filled({256, 192}, Color::White);
    // A fixed start gives the same noise in every run. The top byte is taken because the low bits
    // of such a generator repeat quickly: the first state, 1015568748, gives 60.
    std::uint32_t state = 1;
    for (std::uint8_t& byte : picture.rgba)
        byte = static_cast<std::uint8_t>((state = state * 1664525 + 1013904223) >> 24);
    UiAvatarLoader::SaveToFile(4, *Texture::Create(picture));

    // And one that the general writer saved, as every file before this reader was.
    EXPECT_FALSE(UiAvatarLoader::LoadFromFile(5));
    Halvik::PrefsEx::SetObject("avatars_5", ImageInfo{.width = 256, .height = 192, .bytes = picture.rgba});

    for (const int id : {4, 5}) {
        const Shared<Texture> loaded = UiAvatarLoader::LoadFromFile(id);
        ASSERT_TRUE(loaded) << id;
        const Pixels back = loaded->Read();
        EXPECT_TRUE(back.size == picture.size) << id;
        EXPECT_EQ(back.rgba, picture.rgba) << id;
    }
}

/// Files of older writers, other spellings and damage: whatever the direct reader does not take gets the general
/// reader's answer, and only a sound picture loads.
TEST_F(AvatarFiles, AnyOtherTextIsReadAsTheGeneralReaderReadsIt)
{
    const struct {
        std::string_view json;
        // Whether ReadDirectly takes the text by itself. It wants the writer's exact form, so a
        // space, another key order, a missing format or a final line break is enough to send it to
        // the general reader.
        bool isDirect;
        // Whether a texture comes out. This is separate from isDirect: a text in perfect form can
        // still hold three bytes for a picture that needs four. The width 4294967297 is 2^32 + 1,
        // which would pass as 1 if it were cut to 32 bits.
        bool loads;
    } cases[] = {
        {R"({"obj":{"width":1,"height":1,"format":4,"bytes":[1,2,3,255]}})", true, true},
        {R"({"obj": {"width": 1, "height": 1, "format": 4, "bytes": [1, 2, 3, 255]}})", false, true},
        {R"({"obj":{"bytes":[1,2,3,255],"format":4,"height":1,"width":1}})", false, true},
        {R"({"obj":{"width":1,"height":1,"bytes":[1,2,3,255]}})", false, true},
        {R"({"obj":{"width":1,"height":1,"format":4,"bytes":[1,2,3,255],"seen":true}})", false, true},
        {R"({"obj":{"width":1,"height":1,"format":4,"bytes":[1.0,2,3,255]}})", false, true},
        {"{\"obj\":{\"width\":1,\"height\":1,\"format\":4,\"bytes\":[1,2,3,255]}}\n", false, true},
        {R"({"obj":{"width":1,"height":1,"format":4,"bytes":[1,2,3]}})", true, false},
        {R"({"obj":{"width":1,"height":1,"format":4,"bytes":[1,2,3,4,5]}})", true, false},
        {R"({"obj":{"width":2,"height":1,"format":4,"bytes":[1,2,3,4]}})", true, false},
        {R"({"obj":{"width":1,"height":1,"format":3,"bytes":[1,2,3,4]}})", true, false},
        {R"({"obj":{"width":0,"height":0,"format":4,"bytes":[]}})", true, false},
        {R"({"obj":{"width":1,"height":1,"format":4,"bytes":[1,2,3,256]}})", false, false},
        {R"({"obj":{"width":1,"height":1,"format":4,"bytes":[1,2,3,-1]}})", false, false},
        {R"({"obj":{"width":1,"height":1,"format":4,"bytes":[1,2,3,01]}})", false, false},
        {R"({"obj":{"width":4294967297,"height":1,"format":4,"bytes":[1,2,3,4]}})", false, false},
        {R"({"obj":{"width":1,"height":1,"format":4,"bytes":"AQIDBA=="}})", false, false},
        {R"({"obj":{"width":1,"height":1,"format":4,"bytes":[1,2,3,4]})", false, false},
        {R"({"obj":{"width":1,"height":1,"format":4,"bytes":[1,2,)", false, false},
        {R"({"obj":{"width":1,"height":1,"format":4,"bytes":[1,2,3,4]}}})", false, false},
        {R"({"obj":null})", false, false},
        {"", false, false},
    };
    for (const auto& [json, isDirect, loads] : cases) {
        EXPECT_EQ(AvatarFile::ReadDirectly(json).has_value(), isDirect) << json;
        // Both sides may be empty, so this also holds the two readers to refusing the same texts.
        EXPECT_EQ(AvatarFile::Read(json), Halvik::PrefsEx::ObjectFromJson<ImageInfo>(json)) << json;
        // Stored as raw text, so that damaged JSON reaches the loader as it stands.
        Halvik::PrefsEx::SetUntypedJson("avatars_6", json);
        EXPECT_EQ(UiAvatarLoader::LoadFromFile(6) != nullptr, loads) << json;
    }
}

} // namespace
