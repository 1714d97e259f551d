#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace GameServer {

struct HttpRequest {
    std::string path;                ///< Decoded, without the query.
    std::optional<std::string> body; ///< Nothing for a GET.
    std::string token;
    std::string host;          ///< The Host header, as the caller sent it.
    std::string localAddress;  ///< This machine's address on the caller's connection.
    std::string remoteAddress; ///< The caller's, as the proxy in front tells it when there is one.
};

struct HttpReply {
    static constexpr int Ok = 200;
    static constexpr int NotFound = 404;
    static constexpr int InternalError = 500;

    int status = NotFound;
    std::string contentType;
    std::string body;
};

/// What one listener allows its callers.
struct HttpLimits {
    /// From the accept to the last byte of the answer, however the bytes trickle.
    std::chrono::milliseconds connectionTime = std::chrono::seconds{30};
    /// Without a byte in either direction.
    std::chrono::seconds silence{5};
    /// Open connections from one address. The game opens at most 8 to a server, and several players behind one router
    /// share an address.
    unsigned perAddress = 64;
    /// Open connections in all, further bounded by the process's file limit.
    unsigned total = 8192;
    /// The IPv4 address of a proxy in front, if any: a request from it is from the last address that its
    /// X-Forwarded-For header names, which the proxy adds. From anybody else the header counts for nothing.
    std::string proxy;
};

/// Serves HTTP over IPv4 from an event loop on a few threads of its own, one request a connection, each bounded in
/// bytes and in time. A connection that waits or trickles costs a socket and a little memory, never a thread.
class HttpListener {
public:
    static constexpr size_t MaxBodyBytes = 1 << 20;

    /// Called on several threads at once. An exception is logged and answered with status 500.
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    /// Accepts connections by the time it returns. Port 0 takes a free one. Throws `std::runtime_error` when the
    /// address cannot be bound.
    HttpListener(const std::string& host, std::uint16_t port, Handler handler, const HttpLimits& limits = {});

    /// Lets the running handlers finish and waits for no caller.
    ~HttpListener();

    std::uint16_t Port() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation;
};

} // namespace GameServer
