#pragma once

#include "data/server/Online.h"
#include "driver/Driver.h"
#include "engine/assets/Resources.h"
#include "ui/localization/LocalKit.h"

#include <gmock/gmock.h>

/// The headless engine with the packaged content. The network answers from a script, when a test gives it one.
class DataFixture : public testing::Test {
protected:
    DataFixture()
    {
        Log::SetPrintLevel(Log::Level::Error);
        Halvik::Localization::LocalKit::OnRuntimeInitialize();
        Halvik::Localization::LocalKit::SetLanguageIndex(Halvik::Localization::LocalKit::English, false);
        Halvik::Online::SetOnlineDomain("http://127.0.0.1:1");
        Web::Intercept([this](const WebRequest& request) { return Answer(request); });
    }

    /// The next request whose URL holds the text gets this reply, in place of the network's.
    void Script(std::string urlPart, std::string body, int status = 200)
    {
        const auto failure = status == 0    ? WebReply::Failure::Connection
                             : status < 400 ? WebReply::Failure::None
                                            : WebReply::Failure::Protocol;
        script.emplace_back(std::move(urlPart),
                            WebReply{.failure = failure, .status = status, .body = std::move(body)});
    }

    /// Fails every attempt of one call.
    void ScriptOutage(const std::string& urlPart, int status = 0)
    {
        for (int attempt = 0; attempt < 5; ++attempt)
            Script(urlPart, "", status);
    }

    int CountRequests(std::string_view urlPart) const
    {
        return static_cast<int>(std::ranges::count_if(
            requests, [&](const WebRequest& request) { return request.url.find(urlPart) != std::string::npos; }));
    }

    /// Makes a call whose last argument is a callback of (ok) or (ok, T), and waits for its answer.
    template <class T = bool>
    std::pair<bool, T> Await(auto call, auto... arguments)
    {
        std::optional<std::pair<bool, T>> answer;
        call(arguments..., [&](bool ok, const auto&... data) { answer = {ok, T{data...}}; });
        driver.WaitUntil([&] { return answer.has_value(); }, "the answer");
        return *answer;
    }

    std::vector<WebRequest> requests;
    std::string log;
    Log::Hook logHook{[this](const Log::Entry& entry) { log += entry.message + "\n"; }};
    Driver driver;

private:
    std::optional<WebReply> Answer(const WebRequest& request)
    {
        requests.push_back(request);
        const auto line = std::ranges::find_if(
            script, [&](const auto& entry) { return request.url.find(entry.first) != std::string::npos; });
        if (line == script.end())
            return std::nullopt;
        const WebReply reply = line->second;
        script.erase(line);
        return reply;
    }

    std::vector<std::pair<std::string, WebReply>> script;
};
