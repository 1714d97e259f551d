#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

inline namespace Engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebRequest {
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    WebHeaders headers;
    /// 0 sets no limit.
    float timeoutSeconds = 30;
    std::size_t largestReply = 8 << 20;
    /// Each frame until the reply: the share of it that has arrived, or 0 while its size is unknown.
    std::function<void(float)> onProgress;
};

struct WebReply {
    enum class Failure {
        None,
        /// No answer: unreachable, timed out, or a certificate that does not hold.
        Connection,
        /// An answer with an error status.
        Protocol,
        /// An answer that is too large, or a request that cannot be sent.
        Data
    };

    Failure failure = Failure::None;
    /// 0 without an answer.
    int status = 0;
    std::string body;
    WebHeaders headers;
    std::string error;
};

/// HTTP and HTTPS that never block a frame. Certificates are checked, and a redirect to another origin carries neither
/// the headers nor the body. Main thread only.
namespace Web {

using Callback = std::function<void(const WebReply&)>;

/// The callback runs once, in a later frame.
void Send(WebRequest request, Callback callback);

/// Lets a test see every request, and answer it in place of the network.
void Intercept(std::function<std::optional<WebReply>(const WebRequest&)> interceptor);

// For the frame loop.
/// On the controlled clock this waits for every answer, so that a test does not depend on the machine's speed.
void Poll();
/// Gives requests in flight a moment to get out, then drops them unanswered.
void Close();

} // namespace Web
} // namespace Engine
