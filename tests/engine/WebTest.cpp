/*
 * Web requests are sent to real servers on loopback, and their replies are checked as they arrive
 * through the driver's frames. Fetch turns the callback into a returned value by stepping one
 * frame after sending. Two echo servers on different ports stand for two origins, and a third, the
 * game's own listener, takes a burst.
 */
#include "engine/net/Web.h"

#include "driver/Driver.h"
#include "server/game/http/HttpListener.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

/// A server on loopback that echoes the token and body it gets, and redirects where it is told.
class EchoServer {
public:
    EchoServer()
    {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("token") + '|' + request.body, "text/plain");
        };
        server.Get("/echo", echo).Post("/echo", echo);
        server.Get("/go",
                   [](const auto& request, auto& response) { response.set_redirect(request.get_param_value("to")); });
        server.set_keep_alive_max_count(1);
        // The port is bound before the thread starts, so the address is known here and two servers
        // do not clash.
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread{[this] { server.listen_after_bind(); }};
        // The destructor's stop has to find the server running, as the thread, destroyed before
        // the server, is joined and waits for listening to end.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~EchoServer() { server.stop(); }

    std::string url;

private:
    httplib::Server server;
    std::jthread thread;
};

class WebTest : public testing::Test {
protected:
    WebReply Fetch(WebRequest request)
    {
        std::optional<WebReply> answer;
        request.headers.emplace_back("token", "secret");
        Web::Send(std::move(request), [&](const WebReply& reply) { answer = reply; });
        EXPECT_FALSE(answer) << "the answer comes in a later frame";
        driver.Step();
        // Throws if that one step brought no reply, which fails the test.
        return answer.value();
    }

    EchoServer first;
    EchoServer second;
    Driver driver;
};

TEST_F(WebTest, CarriesHeadersOnlyWithinTheirOrigin)
{
    EXPECT_EQ(Fetch({first.url + "/echo", "body"}).body, "secret|body");
    EXPECT_EQ(Fetch({first.url + "/go?to=/echo"}).body, "secret|");
    // Another port is another origin, so the token is dropped on the way.
    EXPECT_EQ(Fetch({first.url + "/go?to=" + second.url + "/echo"}).body, "|");
}

TEST_F(WebTest, TellsTheKindsOfFailureApart)
{
    using enum WebReply::Failure;
    EXPECT_EQ(Fetch({first.url + "/missing"}).failure, Protocol);
    EXPECT_EQ(Fetch({"http://127.0.0.1:1/"}).failure, Connection);
    EXPECT_EQ(Fetch({first.url + "/go?to=file:///etc/passwd"}).failure, Connection);
    // The reply would be "secret|", 7 bytes against the 3 allowed.
    EXPECT_EQ(Fetch({.url = first.url + "/echo", .largestReply = 3}).failure, Data);
    // Sent as it stands, the line break in the value would begin a second header.
    EXPECT_EQ(Fetch({.url = first.url + "/echo", .headers = {{"a", "b\r\nc: d"}}}).failure, Data);
}

TEST_F(WebTest, ABurstOfRequestsKeepsWithinTheServersLimitForOneAddress)
{
    constexpr int Burst = 120; // A leaderboard's avatars, on a first visit.
    const auto answer = [](const GameServer::HttpRequest&) { return GameServer::HttpReply{200, "text/plain", "ok"}; };
    const GameServer::HttpListener server{"127.0.0.1", 0, answer};
    int answered = 0;
    for (int request = 0; request < Burst; ++request)
        Web::Send({fmt::format("http://127.0.0.1:{}/avatars/{}.jpg", server.Port(), request % 10)},
                  [&](const WebReply& reply) { answered += reply.body == "ok"; });
    // Bounded, so that a refused or lost request ends in a failed count and not in an endless
    // loop.
    for (int frame = 0; frame < 600 && answered < Burst; ++frame)
        driver.Step();
    EXPECT_EQ(answered, Burst);
}

} // namespace
