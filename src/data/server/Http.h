#pragma once

#include "engine/net/Web.h"
#include "engine/scene/Component.h"

namespace Halvik {

/// Runs the game's requests for text: tries each several times, logs it, and calls back exactly once, in a later frame.
/// Requests outlive screens, so a callback that touches one must be Guarded.
class Http final : public Component {
public:
    enum class Status { Ready, Downloading, Done, NetworkError, ServerError };

    /// Nothing after a failure.
    using Reply = std::optional<std::string>;
    using Completion = std::function<void(Status, const Reply&)>;
    using TextCompletion = std::function<void(const Reply&)>;
    /// From 0 to 1.
    using Progress = std::function<void(float)>;

    struct Request {
        Status status = Status::Ready;
        /// The seconds that one attempt may take; below 2 there is no limit.
        int timeout = 0;
        /// The attempts that are left.
        int efforts = 1;
        std::string url;
        /// JSON, which makes the request a POST.
        std::optional<std::string> postData;
        /// The value of "token" is never logged.
        WebHeaders header;
        Completion onCompleted;
        Progress onProgress;
        /// Keeps the body and the reply out of the log.
        bool hasCredentials = false;
    };

    static constexpr std::string_view TokenHeader = "token";

    /// Load-phase hook, before the first scene. Without it the runner is made at the first request.
    static void Initialize();

    static void DownloadText(Request request);
    static void DownloadText(std::string url, std::optional<std::string> postData, WebHeaders header,
                             Completion onCompleted, Progress onProgress, int timeout, int efforts);
    static void DownloadText(std::string url, std::optional<std::string> postData, WebHeaders header,
                             TextCompletion onCompleted, Progress onProgress, int timeout, int efforts);
    static void DownloadText(std::string url, TextCompletion onCompleted, int timeout, int efforts);
    static void DownloadText(std::string url, std::string postData, TextCompletion onCompleted, int timeout,
                             int efforts);

private:
    static inline Ref<Http> instance;
};

} // namespace Halvik
