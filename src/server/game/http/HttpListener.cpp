#include "server/game/http/HttpListener.h"

#include "engine/base/Log.h"

#include <httplib.h>

namespace GameServer {
namespace {

using namespace std::chrono_literals;

constexpr size_t WorkerCount = 16;
constexpr size_t MaxHeaderBytes = 32 << 10;
constexpr time_t MaxSilenceSeconds = 5;
constexpr auto MaxRequestTime = 30s;

/// The library's own limit covers only a body of declared length. This one also ends endless headers, endless chunks
/// and a caller who drips bytes to hold a worker.
class BoundedStream final : public httplib::Stream {
public:
    explicit BoundedStream(Stream& inner) : inner{inner} {}

    ssize_t read(char* bytes, size_t size) override
    {
        if (left == 0 || std::chrono::steady_clock::now() > deadline)
            return -1;
        const ssize_t count = inner.read(bytes, std::min(size, left));
        left -= static_cast<size_t>(std::max<ssize_t>(count, 0));
        return count;
    }

    ssize_t write(const char* bytes, size_t size) override { return inner.write(bytes, size); }
    bool is_readable() const override { return inner.is_readable(); }
    bool is_writable() const override { return inner.is_writable(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { inner.get_remote_ip_and_port(ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { inner.get_local_ip_and_port(ip, port); }
    socket_t socket() const override { return inner.socket(); }

private:
    Stream& inner;
    size_t left = MaxHeaderBytes + HttpListener::MaxBodyBytes;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + MaxRequestTime;
};

/// Bodies travel whole and as they are: nothing is inflated, split into form fields, compressed or cut to a range.
void DropTransformations(httplib::Request& request)
{
    for (const char* header : {"Content-Encoding", "Content-Type", "Accept-Encoding"})
        request.headers.erase(header);
    request.ranges.clear();
}

/// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

class HttpListener::Implementation final : httplib::Server {
public:
    Implementation(const std::string& host, std::uint16_t wantedPort, HttpListener::Handler handler)
        : handler{std::move(handler)}
    {
        Configure();
        Bind(host, wantedPort);
        acceptor = std::thread{[this] { listen_after_bind(); }};
        // A stop that came before the loop runs would be lost.
        while (!is_running() && svr_sock_ != INVALID_SOCKET)
            std::this_thread::yield();
    }

    ~Implementation() override
    {
        stop();
        StopReading();
        acceptor.join();
    }

    std::uint16_t Port() const { return port; }

private:
    void Configure()
    {
        new_task_queue = [] { return new httplib::ThreadPool{WorkerCount}; };
        set_address_family(AF_INET);
        set_socket_options(ReuseAddressOnly);
        set_tcp_nodelay(true);
        set_payload_max_length(MaxBodyBytes);
        const auto serve = [this](const httplib::Request& in, httplib::Response& out) { Serve(in, out); };
        Get(".*", serve);
        Post(".*", serve);
    }

    void Bind(const std::string& host, std::uint16_t wantedPort)
    {
        const int bound = wantedPort == 0 ? bind_to_any_port(host) : bind_to_port(host, wantedPort) ? wantedPort : -1;
        if (bound < 0)
            throw std::runtime_error{"cannot serve HTTP on " + host + ":" + std::to_string(wantedPort)};
        port = static_cast<std::uint16_t>(bound);
        // The library's backlog of five overflows when one leaderboard fetches its avatars.
        ::listen(svr_sock_, SOMAXCONN);
    }

    void Serve(const httplib::Request& in, httplib::Response& out) const
    {
        try {
            HttpReply reply = handler({in.path, in.method == "POST" ? std::optional{in.body} : std::nullopt,
                                       in.get_header_value("token"), in.get_header_value("Host"), in.local_addr});
            out.status = reply.status;
            if (!reply.contentType.empty())
                out.set_content(reply.body, reply.contentType);
        } catch (const std::exception& error) {
            Log::Error("Game server: a request failed: {}", error.what());
            out.status = HttpReply::InternalError;
        }
    }

    bool process_and_close_socket(socket_t socket) override
    {
        const auto serveOne = [this](httplib::Stream& stream) {
            BoundedStream bounded{stream};
            bool closed = false;
            return process_request(bounded, true, closed, DropTransformations);
        };
        const bool served = Admit(socket) && httplib::detail::process_client_socket(socket, MaxSilenceSeconds, 0,
                                                                                    MaxSilenceSeconds, 0, serveOne);
        const std::scoped_lock lock{mutex};
        connections.erase(socket);
        close(socket);
        return served;
    }

    bool Admit(socket_t socket)
    {
        const std::scoped_lock lock{mutex};
        return svr_sock_ != INVALID_SOCKET && connections.insert(socket).second;
    }

    void StopReading()
    {
        const std::scoped_lock lock{mutex};
        for (const socket_t socket : connections)
            shutdown(socket, SHUT_RD);
    }

    HttpListener::Handler handler;
    std::uint16_t port = 0;
    std::mutex mutex;
    std::set<socket_t> connections;
    std::thread acceptor;
};

HttpListener::HttpListener(const std::string& host, std::uint16_t port, Handler handler)
    : implementation{std::make_unique<Implementation>(host, port, std::move(handler))}
{
}

HttpListener::~HttpListener() = default;

std::uint16_t HttpListener::Port() const
{
    return implementation->Port();
}

} // namespace GameServer
