/*
 * Runs a whole game server on loopback and judges it by its HTTP replies, its files and its
 * refusals to start. The fixture gives each test a temporary folder and a clock that moves only
 * when the test moves it. Tests log numbered devices in, then act as the returned players through
 * `Message`, which gives the verdict, or `Ask`, which expects "ok" and gives the data. Restarting
 * over the same folder shows what was really stored.
 */
#include "engine/base/CheckedCopy.h"
#include "engine/base/Files.h"
#include "server/Server.h"
#include "server/game/api/ScoreHash.h"
#include "server/game/store/AccountPace.h"
#include "server/game/store/Friends.h"
#include "server/game/store/League.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace {

using Json = nlohmann::json;
using Names = std::vector<std::string>;
using testing::MatchesRegex;

constexpr std::int64_t Day = 24 * 60 * 60;
constexpr std::int64_t Week = 7 * Day;
// The epoch was a Thursday, so Mondays lie four days plus whole weeks after it: 4 * 86,400 + 2973
// * 604,800 gives this number. League seasons turn over at such a moment, so the season tests
// count from here.
constexpr std::int64_t Monday = 1'798'416'000; // 28 December 2026, 00:00 UTC
const Json Total{{"name", "total"}};

// Loopback answers at every address of its range, so attackers and honest players each have their own.
constexpr auto AttackerHost = "127.0.1.1";
constexpr auto HonestHost = "127.0.0.2";

// What a test knows of an account. Some tests build one from a token alone, which is enough to
// send requests, but its empty name and key make it useless for `Credentials`.
struct Player {
    std::string token;
    std::string name;
    std::string key;
    std::string host; ///< The address that the player's requests come from; any when empty.
};

Names NamesIn(const Json& rows)
{
    Names names;
    for (const Json& row : rows)
        names.push_back(row["username"]);
    return names;
}

/// A real server on loopback, with a folder and a clock of its own.
class GameServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The test's client, like the game, writes into connections that the server may end early.
        std::signal(SIGPIPE, SIG_IGN);
        folder = testing::TempDir() + "outpace-server-XXXXXX";
        // `mkdtemp` writes the final name over the X's in place, so this must come before
        // `options` copies the path.
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        options = {.dataFolder = folder + "/data", .contentFolder = folder + "/content", .clock = [this] {
                       return now.load();
                   }};
        Restart();
    }

    void TearDown() override
    {
        // The server goes first, so that it no longer uses the folder when the folder is deleted.
        server.reset();
        std::filesystem::remove_all(folder);
    }

    // Starts a server with the current `options` over the same folder, so a test changes the
    // options first and then calls this. When the constructor throws, `server` stays empty and no
    // request may be sent until a later call succeeds.
    void Restart()
    {
        server.reset();
        server.emplace(options);
    }

    httplib::Client Client(const std::string& from = {}) const
    {
        // The port is asked of the running server for each client, so requests still find it after
        // a `Restart`.
        httplib::Client client{HostAndPort::Loopback, server->Http().port};
        if (!from.empty())
            client.set_interface(from);
        return client;
    }

    /// The whole envelope. A null body makes a GET, and a string is sent as it is.
    Json Send(const std::string& token, const std::string& endpoint, const Json& body = {},
              const std::string& from = {}) const
    {
        const httplib::Headers headers{{"token", token}};
        const std::string path = "/" + endpoint + ".php";
        // Sending strings raw lets a test post broken JSON, which `dump` could never produce.
        const std::string text = body.is_string() ? body.get<std::string>() : body.dump();
        const auto reply = body.is_null() ? Client(from).Get(path, headers)
                                          : Client(from).Post(path, headers, text, "application/json");
        // A lost connection and a status other than 200 both become an envelope with a `msg`, so
        // callers compare one string and need no check for a missing reply.
        return reply && reply->status == 200 ? Json::parse(reply->body) : Json{{"msg", "HTTP error"}};
    }

    std::string Message(const Player& player, const std::string& endpoint, const Json& body = {}) const
    {
        return Send(player.token, endpoint, body, player.host)["msg"];
    }

    // A refusal is recorded as a failure but does not stop here: `data` is returned anyway, null
    // when absent, and turning that null into a string throws and ends the test.
    Json Ask(const Player& player, const std::string& endpoint, const Json& body = {}) const
    {
        Json reply = Send(player.token, endpoint, body, player.host);
        EXPECT_EQ(reply["msg"], "ok") << endpoint;
        return reply["data"];
    }

    // Pads the number with zeros to 26 digits, so each id has 32 characters. The same number gives
    // the same id, which is how a test returns to a device's account.
    static std::string DeviceId(int device) { return fmt::format("ABCDEF{:026}", device); }

    Player Login(int device, const std::string& from = {}) const
    {
        const Json login{{"game_id", BuildSettings::GameId}, {"device_id", DeviceId(device)}};
        // Logging in yields only a token, and it is sent before there is one, so this first
        // request carries just the address. The name and the key come from the profile, asked for
        // with the new token.
        Player player{Ask({.host = from}, "login", login), "", "", from};
        const Json profile = Ask(player, "profile-get");
        return {player.token, profile.at("username"), profile.at("password"), from};
    }

    // A signed post: `score` is what the player had before the race and `gain` is what the race
    // adds, so Score(1000, 25) asks for 1025. The hash covers both numbers and the name, so
    // changing one afterwards spoils it.
    static Json Score(int score, int gain)
    {
        return {{"name", "total"},
                {"score", score},
                {"value", gain},
                {"hash", GameServer::ScoreHash(score, gain, "total")}};
    }

    static Json Save(const Json& privateData, const Json& publicData)
    {
        return {{"gems", 5}, {"golds", 70}, {"private_data", privateData}, {"public_data", publicData}};
    }

    static Json Credentials(const Player& player) { return {{"username", player.name}, {"password", player.key}}; }

    Json Board(const Player& player, int minScore = 0, int maxScore = 999999) const
    {
        return Ask(player, "league-get-leaderboard",
                   {{"name", "total"}, {"min_score", minScore}, {"max_score", maxScore}});
    }

    // Names are relative to the test's folder, so "content/..." lands among the packaged files and
    // "data/..." among the server's own.
    void Write(const std::string& name, const std::string& text) const { Files::Write(folder + "/" + name, text); }

    std::string folder;
    // Atomic because the server reads it through its clock while the test changes it. It starts
    // one day into a season, so no season ends unless a test moves it.
    std::atomic<std::int64_t> now = Monday + Day;
    Server::Options options;
    std::optional<Server> server;
};

TEST_F(GameServerTest, ADeviceKeepsItsTokenAndDataAcrossRestarts)
{
    const Player player = Login(1);
    EXPECT_THAT(player.name, MatchesRegex("[a-z]{6}"));
    EXPECT_NE(Login(2).name, player.name);
    EXPECT_EQ(Ask(player, "data-get-private"), "");
    Ask(player, "data-set", Save("first", "shown"));
    // A null part is left as it was: after this the private data is "second", while the public
    // data must still be "shown".
    Ask(player, "data-set", Save("second", nullptr));
    // The quote and the SQL after it must come back as plain text, and so must the letters outside
    // ASCII.
    Ask(player, "profile-set-nickname", {{"nickname", "آرش'); DROP TABLE accounts;--"}});
    Ask(player, "profile-set-status", {{"status", "away"}});
    Ask(player, "profile-set-avatar", {{"avatar", "7"}});

    Restart();

    EXPECT_EQ(Login(1).token, player.token);
    EXPECT_EQ(Ask(player, "data-get-private"), "second");
    EXPECT_EQ(Ask(Login(2), "data-get-public", {{"username", player.name}}), "shown");
    EXPECT_EQ(Ask(player, "profile-get"), (Json{{"username", player.name},
                                                {"password", player.key},
                                                {"nickname", "آرش'); DROP TABLE accounts;--"},
                                                {"status", "away"},
                                                {"avatar", "7"}}));
}

TEST_F(GameServerTest, WhatWasAnsweredSurvivesAKill)
{
    const Player player = Login(1);
    // `EXPECT_EXIT` runs its statement in a child process, which starts a server of its own on
    // this folder, so the parent's must be stopped first.
    server.reset();
    const auto saveAndDie = [&] {
        Restart();
        Ask(player, "data-set", Save("last words", ""));
        // SIGKILL cannot be caught, so no destructor or late flush runs. Only what the server had
        // handed to the system before it answered can be read back below.
        raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    Restart();
    EXPECT_EQ(Ask(player, "data-get-private"), "last words");
}

TEST_F(GameServerTest, AFullDiskAnswersAnErrorAndLosesNothingThatWasAnswered)
{
    const Player player = Login(1);
    server.reset();
    const auto fillAndFree = [&] {
        Restart();
        Ask(player, "data-set", Save("before", ""));
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Without this, the first write beyond the limit would kill the process instead of
        // returning an error to the server.
        std::signal(SIGXFSZ, SIG_IGN);
        // No file may be written past its first 16 bytes, which stands in for a full disk. Only
        // the soft limit drops; the hard one keeps its value, so the usual limit can be restored
        // below.
        const rlimit full{16, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const std::string refused = Message(player, "data-set", Save("refused", ""));
        const Json kept = Send(player.token, "data-get-private");
        setrlimit(RLIMIT_FSIZE, &usual);
        const std::string after = Message(player, "data-set", Save("after", ""));
        // The verdict travels in the exit code, because the parent does not count expectations
        // that fail in the child. `_exit` also skips destructors, so nothing is saved by an
        // orderly stop.
        _exit(refused != "ok" && kept["data"] == "before" && after == "ok" ? 0 : 1);
    };
    EXPECT_EXIT(fillAndFree(), testing::ExitedWithCode(0), "");
    Restart();
    EXPECT_EQ(Ask(player, "data-get-private"), "after");
}

TEST_F(GameServerTest, StoresNoCredentialsAndNeedsItsOwnSecret)
{
    const Player player = Login(1);
    server.reset();
    const std::string stored = Files::Read(folder + "/data/outpace.db").value();
    // Finding the name first proves that the file holds readable account data. Otherwise the
    // searches below could come up empty for the wrong reason.
    ASSERT_NE(stored.find(player.name), std::string::npos);
    for (const std::string& secret : {player.token, player.key, DeviceId(1)})
        EXPECT_EQ(stored.find(secret), std::string::npos);

    std::filesystem::remove(folder + "/data/secret.key");
    // Both files have to go, since the server restores either one from the other. With a database
    // but no key, it must refuse to start instead of making a new key.
    std::filesystem::remove(folder + "/data/secret.key.copy");
    EXPECT_THROW(Restart(), std::runtime_error);
}

TEST_F(GameServerTest, EitherFileOfTheKeyMendsTheOtherAndAForeignKeyIsRefused)
{
    const Player player = Login(1);
    server.reset();
    const std::string file = folder + "/data/secret.key";
    const std::string copy = file + ".copy";
    const std::string key = Files::Read(file).value();
    const std::string keptCopy = Files::Read(copy).value();
    const std::string foreign(64, 'a');
    for (const std::string& damaged : {file, copy}) {
        // Four kinds of damage: the file is missing, empty, cut short, or holds a key of full
        // length that is not this server's. Each is tried on both files, which makes eight rounds.
        for (const std::optional<std::string>& damage : {std::optional<std::string>{}, std::optional<std::string>{""},
                                                         std::optional{key.substr(0, 20)}, std::optional{foreign}}) {
            SCOPED_TRACE(fmt::format("{} holding {}", damaged, damage ? damage->size() : -1));
            // Both files are put back before each round, so that a round which failed to mend them
            // does not spoil the next.
            Files::Write(file, key);
            Files::Write(copy, keptCopy);
            damage ? Files::Write(damaged, *damage) : Files::Remove(damaged);
            Restart();
            EXPECT_EQ(Login(1).token, player.token);
            server.reset();
            // The right token alone is not enough: the damaged file must be whole again, byte for
            // byte, and the good one untouched.
            EXPECT_EQ(Files::Read(file), key);
            EXPECT_EQ(Files::Read(copy), keptCopy);
        }
    }

    // Another server's key in both files would hand every player a new account.
    Files::Write(file, foreign);
    // Now both files hold the same foreign key and neither can mend the other, so the only right
    // outcome is a refusal to start.
    CheckedCopy::Write(copy, foreign);
    try {
        Restart();
        ADD_FAILURE() << "served with another key";
    } catch (const std::runtime_error& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr("Deleting the folder loses every account"));
    }
}

TEST_F(GameServerTest, ANewDatabaseKeepsTheSecretThatABackupNeeds)
{
    const Player player = Login(1);
    server.reset();
    const std::string database = folder + "/data/outpace.db";
    std::filesystem::rename(database, folder + "/backup.db");
    // Starts without a database but with the key files still there. The server makes a new
    // database, yet must keep the old key: with another one, the backup restored below would no
    // longer give device 1 its token.
    Restart();
    server.reset();
    std::filesystem::rename(folder + "/backup.db", database);
    Restart();
    EXPECT_EQ(Login(1).token, player.token);
}

TEST_F(GameServerTest, OnlyTimeAndLoginWorkWithoutAToken)
{
    const Player player = Login(1);
    EXPECT_EQ(Ask({}, "time"), now.load());
    // One caller has no token at all, the other a real one with a character too many, so a match
    // on the beginning of a token would be caught.
    for (const Player& stranger : {Player{}, Player{player.token + "0"}}) {
        for (const char* endpoint : {"profile-get", "data-get-private", "social-get-private", "friends-get"})
            EXPECT_EQ(Message(stranger, endpoint), "invalid_token") << endpoint;
        // The body is right for "transfer" and wrong for several others, yet all must answer
        // "invalid_token": the token is checked before the parameters.
        for (const char* endpoint :
             {"transfer", "profile-set-nickname", "profile-set-status", "profile-set-avatar", "data-set",
              "data-get-public", "league-get-info", "league-get-leaderboard", "league-set-score", "league-set-rewarded",
              "social-get-public", "social-set", "friends-add", "friends-post-data"})
            EXPECT_EQ(Message(stranger, endpoint, Credentials(player)), "invalid_token") << endpoint;
    }
    EXPECT_EQ(Send("", "login", {{"game_id", "another"}, {"device_id", DeviceId(1)}}),
              (Json{{"msg", "invalid_params"}, {"data", "invalid"}}));
}

TEST_F(GameServerTest, ATransferMovesTheAccountAndCanBeRepeated)
{
    const Player moved = Login(1);
    const Player caller = Login(2);
    Ask(moved, "data-set", Save("progress", ""));
    // Moving an account to the device that already has it changes nothing and returns the same
    // token.
    EXPECT_EQ(Ask(moved, "transfer", Credentials(moved)), moved.token);

    const Player arrived{Ask(caller, "transfer", Credentials(moved))};

    // The caller's old token and the used key still work for this one repeat, so a client that
    // lost the first reply can ask again. For anything else that token is dead, as the checks
    // below show.
    EXPECT_EQ(Ask(caller, "transfer", Credentials(moved)), arrived.token);
    EXPECT_EQ(Login(2).token, arrived.token);
    EXPECT_EQ(Ask(arrived, "data-get-private"), "progress");
    EXPECT_EQ(Message(caller, "data-set", Save("stale", "")), "invalid_token");
    EXPECT_EQ(Message(caller, "transfer", {{"username", moved.name}, {"password", "wrong"}}), "invalid_userpass");
    EXPECT_EQ(Message(moved, "data-get-private"), "invalid_token");
    // Device 1 gave its account away, so logging in there makes a new one.
    const Player fresh = Login(1);
    EXPECT_NE(fresh.name, moved.name);
    EXPECT_NE(fresh.token, moved.token);

    // The account that device 2 left behind still exists and can be claimed with its own name and
    // key.
    Ask(fresh, "transfer", Credentials(caller));
    EXPECT_EQ(Login(1).name, caller.name);
}

TEST_F(GameServerTest, AKeyMovesAnAccountOnce)
{
    const Player owner = Login(1, AttackerHost);
    const Player taker = Login(2, HonestHost);
    const Player arrived{Ask(taker, "transfer", Credentials(owner)), "", "", HonestHost};
    const std::string key = Ask(arrived, "profile-get")["password"];
    // The move changes the key. The former owner still knows the old one and could otherwise take
    // the account straight back, as the refusal below shows. Whoever has the new key can move the
    // account again, which ends the token of the player who held it.
    EXPECT_NE(key, owner.key);

    const Player former = Login(1, AttackerHost);
    EXPECT_EQ(Message(former, "transfer", Credentials(owner)), "invalid_userpass");
    EXPECT_EQ(Message(arrived, "data-get-private"), "ok");
    Ask(former, "transfer", {{"username", owner.name}, {"password", key}});
    EXPECT_EQ(Message(arrived, "data-get-private"), "invalid_token");
}

TEST_F(GameServerTest, ADatabaseFromBeforeKeysChangedKeepsItsKeys)
{
    const Player owner = Login(1);
    const Player taker = Login(2);
    server.reset();
    // Dropping the column leaves a database as it was before keys could change. The temporary
    // connection closes at the end of the statement, before the server opens the file.
    SQLite::Database{folder + "/data/outpace.db", SQLite::OPEN_READWRITE}.exec(
        "ALTER TABLE accounts DROP COLUMN key_round");

    Restart();
    EXPECT_EQ(Login(1).key, owner.key);
    const Player arrived{Ask(taker, "transfer", Credentials(owner))};
    // The first move after the upgrade must change the key as usual, and the restart below shows
    // that the change was stored.
    EXPECT_NE(Ask(arrived, "profile-get")["password"], owner.key);
    Restart();
    EXPECT_EQ(Message(Login(3), "transfer", Credentials(owner)), "invalid_userpass");
}

TEST_F(GameServerTest, GuessesAreSlowedForTheGuesserAndForTheTarget)
{
    const Player target = Login(1);
    const Player guesser = Login(2);
    const Player bystander = Login(3);
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(Message(guesser, "transfer", {{"username", target.name}, {"password", "wrong"}}), "invalid_userpass");

    // A slowed request gets the same answer as a wrong password, so only right credentials can
    // show the slowing. Here the guesser is held back on an account nobody guessed at, and on the
    // next line an innocent player is held back on the target. Four seconds later the move goes
    // through.
    EXPECT_EQ(Message(guesser, "transfer", Credentials(bystander)), "invalid_userpass");
    EXPECT_EQ(Message(bystander, "transfer", Credentials(target)), "invalid_userpass");
    now += 4;
    EXPECT_EQ(Message(bystander, "transfer", Credentials(target)), "ok");

    // An hour after the last of them, they are forgotten, whenever else somebody guessed wrong.
    const Player other = Login(4);
    const Player newcomer = Login(5);
    const auto guessWrong = [&](const Player& who) {
        return Message(who, "transfer", {{"username", newcomer.name}, {"password", "wrong"}});
    };
    // The first guesses are now 3594 seconds old, and `other` adds a fresh one. Eleven seconds
    // later they are 3605 old, past the hour, though that fresh guess is not. The guesser then has
    // room for four wrong guesses and a right one; had the old five still counted, the last
    // request would be refused. It aims at `other` because nobody guessed at that account.
    now += 60 * 60 - 10;
    guessWrong(other);
    now += 11;
    for (int guess = 0; guess < 4; ++guess)
        EXPECT_EQ(guessWrong(guesser), "invalid_userpass");
    EXPECT_EQ(Message(guesser, "transfer", Credentials(other)), "ok");
}

TEST_F(GameServerTest, OneAddressMakesNewAccountsAtAPace)
{
    const auto login = [&](int device, const std::string& from) {
        return Send("", "login", {{"game_id", BuildSettings::GameId}, {"device_id", DeviceId(device)}}, from)["msg"];
    };
    for (int device = 0; device < GameServer::AccountPace::Burst; ++device)
        ASSERT_EQ(login(device, AttackerHost), "ok") << device;
    // One new account too many for this address. The next two lines show what the pace leaves
    // alone: a device that already has an account, and another address.
    EXPECT_EQ(login(1000, AttackerHost), "invalid_params");
    EXPECT_EQ(login(0, AttackerHost), "ok") << "a known device";
    EXPECT_EQ(login(1001, HonestHost), "ok") << "another address";
    // One interval earns exactly one more account: device 1000 now gets in, and device 1002 is
    // refused at the same moment.
    now += GameServer::AccountPace::Interval;
    EXPECT_EQ(login(1000, AttackerHost), "ok");
    EXPECT_EQ(login(1002, AttackerHost), "invalid_params");
}

TEST_F(GameServerTest, BehindAProxyACallerIsAtTheAddressThatTheProxyNames)
{
    // The server takes its options when it is built, so the proxy counts only after the restart.
    options.proxy = HonestHost;
    Restart();
    const auto login = [&](int device, const std::string& from, const std::string& forwarded) {
        const Json body{{"game_id", BuildSettings::GameId}, {"device_id", DeviceId(device)}};
        const auto reply =
            Client(from).Post("/login.php", {{"X-Forwarded-For", forwarded}}, body.dump(), "application/json");
        return reply ? Json::parse(reply->body)["msg"] : "HTTP error";
    };
    // The first loop makes one account more than a single address may. It passes only if the last
    // address is used, since the first one in the header and the proxy's own are the same every
    // time.
    constexpr int Burst = GameServer::AccountPace::Burst;
    // The last address that the header names is the one that the proxy added.
    for (int device = 0; device <= Burst; ++device)
        ASSERT_EQ(login(device, HonestHost, fmt::format("198.51.100.7, 203.0.113.{}", device % 250)), "ok") << device;
    // From anybody else, the header counts for nothing.
    for (int device = 1000; device < 1000 + Burst; ++device)
        ASSERT_EQ(login(device, AttackerHost, fmt::format("203.0.113.{}", device % 250)), "ok") << device;
    // The attacker has spent the burst of its real address, so naming a fresh one in the header
    // does not help.
    EXPECT_EQ(login(2000, AttackerHost, "203.0.113.77"), "invalid_params");
}

TEST_F(GameServerTest, AScorePostCountsOnceAndOnlyWhenSigned)
{
    const Player player = Login(1);
    Json post = Score(1000, 25);
    // `Score` uses the server's own hash function, so the two would agree even after a change to
    // it. The fixed value notices such a change.
    EXPECT_EQ(post["hash"], "a775601b4493490fa76583d2d3c0ff0c");
    EXPECT_EQ(Ask(player, "league-set-score", post), 1025);
    // The repeat answers 1025 again, not 1050, so a client may safely resend a post.
    EXPECT_EQ(Ask(player, "league-set-score", post), 1025);

    // The hash was made for 1000, so this post is no longer signed. The other two are signed
    // properly but go past 100 points either way.
    post["score"] = 1025;
    for (const Json& refused : {post, Score(1025, 101), Score(1025, -101)})
        EXPECT_EQ(Message(player, "league-set-score", refused), "invalid_params");

    // Losses need no waiting: eleven posts go out at one moment. The last starts from 25 and ends
    // at 0, not at -75.
    for (int score = 1025; score > 0; score -= 100)
        EXPECT_EQ(Ask(player, "league-set-score", Score(score, -100)), std::max(0, score - 100));
}

TEST_F(GameServerTest, AScoreRisesNoFasterThanRacesAreRun)
{
    using GameServer::League;
    const Player farmer = Login(1, AttackerHost);
    int score = League::StartScore;
    // The clock gains a second after every twentieth post, so ten seconds pass in all. Only the
    // first post counts; the later ones ask for another gain too soon and are refused.
    for (int post = 0; post < 200; ++post, now += post % 20 == 0) {
        const Json reply = Send(farmer.token, "league-set-score", Score(score, League::RaceGain), farmer.host);
        score = reply["msg"] == "ok" ? reply["data"].get<int>() : score;
        EXPECT_EQ(Ask(farmer, "league-set-score", Score(1000, League::RaceGain)), 1030) << "a repeat stays harmless";
    }
    EXPECT_EQ(score, 1030);
    score = Ask(farmer, "league-set-score", Score(score, -20));
    EXPECT_EQ(Ask(Login(2, HonestHost), "league-set-score", Score(1000, 30)), 1030) << "each player has a pace";

    // With the ten seconds from the loop, this makes one second less than the shortest race since
    // the first gain. The next step completes it, and even then a gain above `RaceGain` is
    // refused.
    now += League::ShortestRaceSeconds - 11;
    EXPECT_EQ(Message(farmer, "league-set-score", Score(score, 1)), "invalid_params");
    now += 1;
    EXPECT_EQ(Message(farmer, "league-set-score", Score(score, League::RaceGain + 1)), "invalid_params");
    // A player who races on and on, each race ending a race's time after the one before.
    for (int race = 0; race < 5; ++race, now += League::ShortestRaceSeconds)
        score = Ask(farmer, "league-set-score", Score(score, League::RaceGain));
    // From 1030 the loss of 20 left 1010, and five races of 30 points each add 150.
    EXPECT_EQ(score, 1160);
}

TEST_F(GameServerTest, ASeasonsResultWaitsUntilItIsClaimed)
{
    const Player second = Login(1);
    const Player first = Login(2);
    Ask(second, "league-set-score", Score(1000, 10));
    Ask(first, "league-set-score", Score(1000, 30));
    const auto info = [](std::int64_t start, int score, int rank, int endScore, int endRank) {
        return Json{{"start_time", start}, {"duration", Week},      {"score", score},
                    {"rank", rank},        {"end_score", endScore}, {"end_rank", endRank}};
    };

    now = Monday + Week - 1;
    EXPECT_EQ(Ask(second, "league-get-info", Total), info(Monday, 1010, 2, 0, 0));
    // The season ends exactly here. The score starts again from 1000, while the old result, 1010
    // and rank 2, waits in the end fields.
    now += 1;
    EXPECT_EQ(Ask(second, "league-get-info", Total), info(Monday + Week, 1000, 1, 1010, 2));
    EXPECT_EQ(NamesIn(Board(second)["last"]), (Names{first.name, second.name}));
    // Claiming clears the end fields, and claiming twice must be harmless.
    Ask(second, "league-set-rewarded", Total);
    Ask(second, "league-set-rewarded", Total);
    now = Monday; // A clock that is set back reopens nothing.
    EXPECT_EQ(Ask(second, "league-get-info", Total), info(Monday + Week, 1000, 1, 0, 0));

    now = Monday + 5 * Week;
    // This player never claimed, so the result of the first season is still waiting after four
    // more have gone by.
    EXPECT_EQ(Ask(first, "league-get-info", Total), info(Monday + 5 * Week, 1000, 1, 1030, 1));
    // Only `second` sent requests during the second season, so `first` is not in its list.
    EXPECT_EQ(NamesIn(Board(first)["last"]), Names{second.name});
}

TEST_F(GameServerTest, EveryLeaderboardAgreesWithOneOrder)
{
    // More than a hundred, so that "top100" has somebody to leave out.
    constexpr int Count = 105;
    std::multimap<int, Player, std::greater<>> byScore; // Equal scores stay in the order of their arrival.
    for (int device = 0; device < Count; ++device) {
        const Player player = Login(device);
        // The gains run from -3 to 3 in a mixed order: devices 0, 1 and 2 get -3, 2 and 0. Every
        // score from 997 to 1003 is therefore shared by 15 players, which puts ties to the test.
        byScore.emplace(Ask(player, "league-set-score", Score(1000, device * 5 % 7 - 3)), player);
    }
    const std::vector<std::pair<int, Player>> order{byScore.begin(), byScore.end()};
    // The expected rows from `from` up to but not including `to`, cut at both ends of the list.
    // Ranks count on through ties, so equal scores still get different ranks.
    const auto rows = [&](int from, int to) {
        Json list = Json::array();
        for (int index = std::max(from, 0); index < std::min(to, Count); ++index)
            list.push_back({{"username", order[index].second.name},
                            {"nickname", ""},
                            {"status", ""},
                            {"avatar", "0"},
                            {"score", order[index].first},
                            {"rank", index + 1}});
        return list;
    };

    for (const int index : {0, 4, 15, 29, 52, 100, Count - 1}) {
        const Json board = Board(order[index].second, 1000, 1002);
        EXPECT_EQ(board["current"], rows(index - 10, index + 11)) << index;
        EXPECT_EQ(board["top100"], rows(0, 100));
        // The upper bound is exclusive. Places 0 to 14 have 1003 points and 15 to 29 have 1002, so
        // asking for 1000 to 1002 gives places 30 to 59, with 1001 and 1000.
        EXPECT_EQ(board["total"], rows(30, 60));
        EXPECT_EQ(Ask(order[index].second, "league-get-info", Total)["rank"], index + 1);
    }
}

TEST_F(GameServerTest, ViewsAndLikesCountOncePerViewer)
{
    const Player owner = Login(1);
    const Player fan = Login(2);
    const Player critic = Login(3);
    Ask(owner, "data-set", Save("secret", "garage"));
    const auto mark = [&](const Player& viewer, int view, int like) {
        const Json change{{"asset_id", 25}, {"view", view}, {"like", like}};
        return Message(viewer, "social-set", {{"username", owner.name}, {"changes", Json::array({change})}});
    };
    mark(fan, 1, 1);
    mark(fan, 1, 1);
    // A zero leaves the like as it was, so the fan's like still stands afterwards.
    mark(fan, 1, 0);
    mark(critic, 1, 1);
    // Takes back the critic's like, and the repeat must not take a second one. That leaves two
    // views and one like.
    mark(critic, 0, -1);
    mark(critic, 0, -1);
    EXPECT_EQ(mark(owner, 1, 1), "invalid_params");

    Json garage = R"({"data": "garage", "assets": [{"asset": "c25", "asset_id": 25, "views": 2, "likes": 1}],
                      "likes": [{"asset": "c25", "asset_id": 25, "liked": 1}]})"_json;
    EXPECT_EQ(Ask(fan, "social-get-public", {{"username", owner.name}}), garage);
    // "likes" tells the viewer's own marks, not the total. The critic's row stays with a 0 after
    // the like is taken back, and the owner, who marked nothing, gets an empty list.
    garage["likes"][0]["liked"] = 0;
    EXPECT_EQ(Ask(critic, "social-get-public", {{"username", owner.name}}), garage);
    garage["likes"].clear();
    EXPECT_EQ(Ask(owner, "social-get-private"), garage);
}

TEST_F(GameServerTest, AFriendshipNeedsBothPlayersAndOnlyFriendsLeaveAndPickData)
{
    const Player sender = Login(1);
    const Player receiver = Login(2);
    const Json gift{{"username", receiver.name}, {"data", "fuel"}};
    const Json request = Ask(sender, "friends-add", {{"username", receiver.name}});
    EXPECT_EQ(request["username"], receiver.name);
    EXPECT_EQ(Ask(sender, "friends-add", {{"username", receiver.name}}), request);
    EXPECT_EQ(Message(sender, "friends-post-data", gift), "invalid_params");
    // The same endpoint leaves data when given a name and picks it up when given an id. The server
    // writes the id as a string but takes it as a number, hence the conversion.
    const Json pickRequest{{"id", std::stoi(request["id"].get<std::string>())}};
    EXPECT_EQ(Message(sender, "friends-post-data", pickRequest), "invalid_params");
    for (const Player& side : {sender, receiver})
        EXPECT_EQ(Ask(side, "friends-get"), Json::array());

    Ask(receiver, "friends-add", {{"username", sender.name}});
    // Accepting keeps the row that the request made, with the same id.
    EXPECT_EQ(Ask(sender, "friends-get"), Json::array({request}));
    Ask(sender, "friends-post-data", gift);
    const Json friends = Ask(receiver, "friends-get");
    ASSERT_EQ(NamesIn(friends), Names{sender.name});
    // Each side has an id of its own for the friendship. The receiver picks with the one from its
    // own list, and the same id is worth nothing to the sender.
    const Json pick{{"id", std::stoi(friends[0]["id"].get<std::string>())}};
    EXPECT_EQ(Ask(receiver, "friends-post-data", pick), "fuel");
    EXPECT_EQ(Message(sender, "friends-post-data", pick), "invalid_params");
}

TEST_F(GameServerTest, StrangersFillNoListAndBlockNoFriendship)
{
    const Player target = Login(1, HonestHost);
    // These accounts all come from one address while the clock stands still, so `MaxFriends` must
    // not exceed `AccountPace::Burst`, or the logins themselves are refused.
    for (int device = 100; device < 100 + GameServer::Friends::MaxFriends; ++device)
        Ask(Login(device, AttackerHost), "friends-add", {{"username", target.name}});
    EXPECT_EQ(Ask(target, "friends-get"), Json::array());

    const Player mate = Login(2, HonestHost);
    // If the unanswered requests counted, the target would already be at the limit and this
    // friendship would fail.
    Ask(mate, "friends-add", {{"username", target.name}});
    Ask(target, "friends-add", {{"username", mate.name}});
    EXPECT_EQ(NamesIn(Ask(target, "friends-get")), Names{mate.name});
    EXPECT_EQ(NamesIn(Ask(mate, "friends-get")), Names{target.name});
}

TEST_F(GameServerTest, MalformedInputChangesNothing)
{
    const Player player = Login(1);
    const Player other = Login(2);
    Ask(player, "data-set", Save("kept", "kept"));
    // The first change is good and the second has a like out of range. The request must be refused
    // as a whole, so the check of `other` below expects no trace of asset 1.
    const Json goodThenBad = R"([{"asset_id": 1, "view": 1, "like": 1}, {"asset_id": 2, "view": 1, "like": 5}])"_json;
    // Some bodies need care when edited. The gems number is 2^64 - 1, too large for a signed
    // 64-bit integer. The string with a zero byte gives its length, 20 of JSON, 1 for the zero and
    // 7 of garbage, because without it the text would end at the zero and be valid.
    const std::pair<const char*, Json> cases[] = {
        {"login", {{"game_id", BuildSettings::GameId}, {"device_id", ""}}},
        {"data-set", "{\"gems\": 1"},
        {"data-set", "[]"},
        {"data-set", std::string(500'000, '[')},
        {"data-set", Save("lost", 7)},
        {"data-set", Save(std::string(300'000, 'x'), "")},
        {"data-set", R"({"gems": 18446744073709551615, "golds": 0, "private_data": "lost", "public_data": ""})"},
        {"profile-set-nickname", {{"nickname", "two\nlines"}}},
        {"profile-set-nickname", "{\"nickname\": \"\xff\"}"},
        {"profile-set-avatar", {{"avatar", "../7"}}},
        {"league-get-info", {{"name", "another"}}},
        {"social-get-public", {{"username", "' OR 1 --"}}},
        {"social-set", {{"username", other.name}, {"changes", goodThenBad}}},
        {"friends-add", {{"username", player.name}}},
        {"profile-set-nickname", std::string("{\"nickname\": \"lost\"}\0garbage", 28)},
        {"profile-set-nickname", R"({"nickname": "lost"} garbage)"},
        {"profile-set-nickname", R"({"nickname": "lost"}{})"},
    };
    for (const auto& [endpoint, body] : cases)
        EXPECT_EQ(Message(player, endpoint, body), "invalid_params") << endpoint;
    // The JSON is valid, and spaces after it are allowed, as the last line shows. Only the 2 MiB
    // of them can be the reason for the refusal, which comes as an HTTP error and not as an
    // envelope.
    EXPECT_EQ(Message(player, "data-set", Save("lost", "").dump() + std::string(2 << 20, ' ')), "HTTP error");
    // Without a body this is a GET, which "data-set" does not serve.
    EXPECT_EQ(Message(player, "data-set"), "HTTP error");

    EXPECT_EQ(Ask(player, "data-get-private"), "kept");
    EXPECT_EQ(Ask(player, "profile-get")["nickname"], "");
    EXPECT_EQ(Ask(other, "social-get-private")["assets"], Json::array());
    EXPECT_EQ(Message(player, "profile-set-nickname", std::string(R"({"nickname": "kept"})") + " \r\n\t"), "ok");
}

TEST_F(GameServerTest, ServesItsFilesAndNoOthers)
{
    Write("content/Server/news.txt", "packaged");
    Write("content/Server/avatars/3.jpg", "picture");
    Write("data/private.jpg", "private");
    EXPECT_EQ(Client().Get("/configs/85/ww_news.txt?639000000")->body, "packaged");
    // A file in the data folder takes the place of the packaged one at once, without a restart.
    Write("data/news.txt", "replaced");
    EXPECT_EQ(Client().Get("/configs/85/ww_news.txt")->body, "replaced");
    EXPECT_EQ(Client().Get("/avatars/3.jpg")->body, "picture");

    // With this folder in place, "avatars/../private.jpg" leads to a file that exists. Without it,
    // the path would lead nowhere and the 404 below would prove nothing.
    std::filesystem::create_directory(folder + "/data/avatars");
    for (const char* path : {"/avatars/4.jpg", "/avatars/../private.jpg", "/avatars/%2e%2e/private.jpg", "/secret.key",
                             "/configs/85/ww_secret.key", "/configs/ww_news.txt", "/"})
        EXPECT_EQ(Client().Get(path)->status, 404) << path;
}

TEST_F(GameServerTest, TheConfigurationTellsWhereTheRoomsAre)
{
    Write("content/Server/config.txt", R"({"fuel": {"count": 7}, "realtime": {"baseJoinTimeout": 9}})");
    const auto config = [&](const std::string& host) {
        return Json::parse(Client().Get("/configs/85/ww_config.txt", {{"Host", host}})->body);
    };
    // Asks for the port at each call, because the restart below may change it.
    const auto rooms = [&](const char* host) { return HostAndPort{host, server->Rooms().port}.ToString(); };
    // The server adds the address to the "realtime" part and keeps whatever else the file says.
    EXPECT_EQ(config("192.0.2.1"), (Json{{"fuel", {{"count", 7}}},
                                         {"realtime", {{"baseJoinTimeout", 9}, {"address", rooms("127.0.0.1")}}}}));

    options.rooms.host = HostAndPort::AnyHost;
    Restart();
    // When the rooms listen on every address, the client is sent to the host it used for this
    // request, with the rooms' port in place of 8470. A name that is not an address, as on the
    // next line, falls back to loopback.
    EXPECT_EQ(config("192.0.2.1:8470")["realtime"]["address"], rooms("192.0.2.1"));
    EXPECT_EQ(config("races.example")["realtime"]["address"], rooms("127.0.0.1"));

    Write("data/config.txt", R"({"realtime": {"address": "192.0.2.7:9"}})");
    // An address written in the configuration wins over the one the server would work out.
    EXPECT_EQ(config("192.0.2.1")["realtime"]["address"], "192.0.2.7:9");
}

TEST_F(GameServerTest, OwnsItsPortUntilItStops)
{
    // Asks for the very address that the running server has, where a second server must fail and
    // leave the first one working.
    options.http = server->Http();
    EXPECT_THROW(Server{options}, std::runtime_error);
    Login(1);
    // The same fixed address must be free again as soon as the old server has stopped.
    EXPECT_NO_THROW(Restart());
}

TEST(HostAndPort, ParsesOnlyAHostAndAPort)
{
    // 65535 is the highest port there is, and 65536 in the list below is the first one too many.
    // Resolving turns the name into an address.
    EXPECT_EQ(HostAndPort::Parse("localhost:65535").value().Resolved().ToString(), "127.0.0.1:65535");
    for (const char* text : {"", "host", "host:", ":80", "host:65536", "host:-1", "host:80x"})
        EXPECT_FALSE(HostAndPort::Parse(text)) << text;
}

} // namespace
