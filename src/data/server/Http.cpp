/*
 * Sends text requests, tries failed ones again and reports the outcome through a callback. The
 * DownloadText overloads all lead to the one that takes a Request, which creates the single
 * component on first use and starts Run as a task on it. Run sends, waits for the reply and
 * repeats after a pause until it succeeds or the efforts are used up, then calls onCompleted once.
 * The component's object is kept across scene loads, so a download can outlast the scene that
 * began it.
 */
#include "data/server/Http.h"

#include "core/dev/DebugEx.h"
#include "core/helpers/CoreEx.h"
#include "engine/scene/Scene.h"

namespace Halvik {

HALVIK_REGISTER(Http)

namespace {

// In seconds. ToWebRequest turns anything shorter into 0: a timeout of 1 becomes 0, while 2 stays
// 2.
constexpr int ShortestTimeout = 2;
constexpr float RetryPause = 1;

// The presence of a body decides, so an empty string is still posted.
std::string_view MethodOf(const Http::Request& request)
{
    return request.postData ? "POST" : "GET";
}

// Takes a copy, because the token's header is removed before the rest is written to the log.
std::string Dump(WebHeaders headers)
{
    std::erase_if(headers, [](const auto& header) { return header.first == Http::TokenHeader; });
    return DebugEx::GetStringDebug(headers);
}

void LogRequest(const Http::Request& request)
{
    std::string text = fmt::format("{} {}", MethodOf(request), request.url);
    if (!request.header.empty())
        text += "\nHeader: " + Dump(request.header);
    // A body with credentials stays out of the log; LogReply does the same with the answer to such
    // a request.
    if (request.postData && !request.hasCredentials)
        text += "\nPostData:" + *request.postData;
    Log::Info(text + "\n");
}

void LogReply(const Http::Request& request, const WebReply& reply)
{
    Log::Info("Downloaded {} Bytes from {} {}\nResponseCode: {}\nHeader: {}\nError: {}\n{}\n", reply.body.size(),
              MethodOf(request), request.url, reply.status, Dump(reply.headers),
              reply.error.empty() ? "No error" : reply.error, request.hasCredentials ? "" : reply.body);
}

WebRequest ToWebRequest(const Http::Request& request)
{
    WebRequest web{.url = request.url,
                   .headers = {{"Accept", "*/*"}, {"Cache-Control", "no-cache, no-store, must-revalidate"}},
                   .timeoutSeconds = request.timeout < ShortestTimeout ? 0 : static_cast<float>(request.timeout),
                   .onProgress = request.onProgress};
    web.headers.insert(web.headers.end(), request.header.begin(), request.header.end());
    if (request.postData) {
        web.body = CoreEx::GetBytes(*request.postData);
        web.headers.emplace_back("Content-Type", "application/json");
    }
    return web;
}

Http::Status StatusOf(const WebReply& reply)
{
    // Success needs both a completed exchange and a status from 200 to 299. Otherwise a Protocol
    // failure counts as the server's error and the rest as the network's.
    if (reply.failure == WebReply::Failure::None && CoreEx::Between(reply.status, 200, 299))
        return Http::Status::Done;
    return reply.failure == WebReply::Failure::Protocol ? Http::Status::ServerError : Http::Status::NetworkError;
}

// Takes the request by value, so that it lives in the task; a reference could dangle after the
// first wait.
Task Run(Http::Request request)
{
    // Shared, since the reply may come after this task has been ended.
    const auto reply = std::make_shared<std::optional<WebReply>>();
    for (;;) {
        LogRequest(request);
        request.status = Http::Status::Downloading;
        // Clears the reply of the previous attempt, which would otherwise end the wait below at
        // once.
        reply->reset();
        Web::Send(ToWebRequest(request), [reply](const WebReply& answer) { *reply = answer; });
        co_await Until([&] { return reply->has_value(); });
        LogReply(request, **reply);
        request.status = StatusOf(**reply);
        // Counts attempts, not repeats: efforts of 3 allow three sends, and 1 or less still allows
        // one. Success is tested first and uses up no effort.
        if (request.status == Http::Status::Done || --request.efforts < 1)
            break;
        co_await Seconds(RetryPause);
    }
    const bool isDone = request.status == Http::Status::Done;
    // The text is handed over only on success, without its byte order mark. After a failure the
    // callback gets no text, even if the server sent a body.
    if (request.onCompleted)
        request.onCompleted(request.status, isDone ? Http::Reply{CoreEx::GetWithoutBOM((*reply)->body)} : std::nullopt);
}

} // namespace

void Http::Initialize()
{
    // Makes repeated calls harmless, so each download can call this first.
    if (instance)
        return;
    SceneObject& object = SceneObject::Create("Internet");
    Scene::KeepAcrossLoads(object);
    instance = object.AddComponent<Http>();
}

void Http::DownloadText(Request request)
{
    Initialize();
    instance->StartTask(Run(std::move(request)));
}

void Http::DownloadText(std::string url, std::optional<std::string> postData, WebHeaders header, Completion onCompleted,
                        Progress onProgress, int timeout, int efforts)
{
    DownloadText({.timeout = timeout,
                  .efforts = efforts,
                  .url = std::move(url),
                  .postData = std::move(postData),
                  .header = std::move(header),
                  .onCompleted = std::move(onCompleted),
                  .onProgress = std::move(onProgress)});
}

void Http::DownloadText(std::string url, std::optional<std::string> postData, WebHeaders header,
                        TextCompletion onCompleted, Progress onProgress, int timeout, int efforts)
{
    // Adapts a callback that takes only text. The wrapper itself is never empty, so Run's check
    // cannot notice a missing callback, and it has to be tested here.
    const Completion dropStatus = [onCompleted = std::move(onCompleted)](Status, const Reply& text) {
        if (onCompleted)
            onCompleted(text);
    };
    DownloadText(std::move(url), std::move(postData), std::move(header), dropStatus, std::move(onProgress), timeout,
                 efforts);
}

void Http::DownloadText(std::string url, TextCompletion onCompleted, int timeout, int efforts)
{
    // No body makes this a GET, whereas the overload below always posts.
    DownloadText(std::move(url), std::nullopt, {}, std::move(onCompleted), {}, timeout, efforts);
}

void Http::DownloadText(std::string url, std::string postData, TextCompletion onCompleted, int timeout, int efforts)
{
    DownloadText(std::move(url), std::move(postData), {}, std::move(onCompleted), {}, timeout, efforts);
}

} // namespace Halvik
