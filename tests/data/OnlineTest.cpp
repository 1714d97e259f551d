/*
 * Queues replies for a file name, sends requests through the client while the driver moves time
 * on, and then compares the callbacks with the recorded requests. Replies queued for one name are
 * used up in order, one for each attempt. The token set by Login is shared state that later
 * requests carry in a header.
 */
#include "data/DataFixture.h"

using Halvik::Http;
using OnlineClient = DataFixture;
namespace Online = Halvik::Online;

TEST_F(OnlineClient, ARequestIsRepeatedASecondApartAndAnswersOnce)
{
    for (const int status : {500, 0, 404})
        Script("file", "", status);
    // The three leading bytes are the UTF-8 byte order mark, which must be gone from the text
    // handed over.
    Script("file", "\xEF\xBB\xBFtext");
    std::vector<Http::Reply> replies;
    Http::DownloadText("http://127.0.0.1:1/file", [&](const Http::Reply& text) { replies.push_back(text); }, 1, 5);
    // Attempts start at about 0, 1, 2 and 3 seconds, so just before the third second only the
    // failures have been met.
    driver.Wait(2.9f);
    EXPECT_TRUE(replies.empty());
    driver.Wait(5);
    EXPECT_THAT(replies, testing::ElementsAre("text"));
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(requests[0].timeoutSeconds, 0);
}

TEST_F(OnlineClient, OnlyOkWithTheExpectedDataSucceeds)
{
    const struct {
        std::string reply;
        bool ok;
        // 9007199254740993 is 2^53 + 1, which a double would round to ...992. The long run of
        // brackets would exhaust the stack of a parser that recurses without a limit. Only a
        // well-formed refusal passes its msg on as the error, and the match is case-sensitive.
        std::string error;
    } cases[] = {{R"({"msg": "ok", "data": 9007199254740993})", true, ""},
                 {"<html>", false, ""},
                 {R"({"msg": "ok"})", false, ""},
                 {R"({"msg": "ok", "data": {}})", false, ""},
                 {std::string(100000, '['), false, ""},
                 {R"({"msg": "OK", "data": 1})", false, "OK"}};
    for (const auto& [reply, ok, error] : cases) {
        Script("time.php", reply);
        const auto answer = Await<std::int64_t>(Online::GetTime);
        EXPECT_EQ(answer.first, ok) << reply.substr(0, 40);
        EXPECT_TRUE(!ok || answer.second == 9007199254740993);
        EXPECT_EQ(Online::Error(), error);
    }
    for (const auto& [status, error] : {std::pair{503, "server_maintenance"}, {0, "net_inaccessable"}}) {
        ScriptOutage("time.php", status);
        EXPECT_FALSE(Await<std::int64_t>(Online::GetTime).first);
        EXPECT_EQ(Online::Error(), error);
    }
}

TEST_F(OnlineClient, ATokenThatBreaksItsLineIsRefused)
{
    // The JSON escapes turn into a real line break, which would end the token's header and start
    // another.
    Script("login.php", R"({"msg": "ok", "data": "abcdef\r\nHost: elsewhere"})");
    EXPECT_FALSE(Await<std::string>(Online::Login, "").first);
    EXPECT_FALSE(Online::IsLoggedin());
}

TEST_F(OnlineClient, ARepeatedAttemptKeepsTheTokenThatItStartedWith)
{
    // Given a token, Login sends no request, which is why only the two attempts at data-set.php
    // are counted below.
    Online::Login("first", {});
    Script("data-set.php", "", 500);
    Script("data-set.php", R"({"msg": "ok"})");
    Online::Userdata::Set(0, 0, "private", "public", {});
    Online::Login("second", {});
    driver.Wait(2);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_THAT(requests[1].headers, testing::Contains(testing::Pair("token", "first")));
}
