#include "server/game/http/HttpListener.h"

#include "engine/base/Log.h"
#include "server/HostAndPort.h"
#include "server/game/http/Deadlines.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace GameServer {
namespace {

/// The library's own threads, each an event loop over its share of the connections. A handler that waits on the disk
/// holds up only the connections of its thread.
constexpr unsigned ThreadCount = 4;
/// Holds a connection's request head and its reading and writing buffers: a head is limited to about half of it.
constexpr size_t ConnectionMemory = 64 << 10;
/// Files that the process keeps for itself: the database, the room server, the packaged files being read.
constexpr rlim_t ReservedFiles = 256;
constexpr int MethodNotAllowed = 405;
constexpr int PayloadTooLarge = 413;

/// The default soft limit of 1024 files would cap the connections far below what the event loop holds.
rlim_t RaisedFileLimit()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return 1024;
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    return files.rlim_cur;
}

unsigned ConnectionLimit(unsigned wanted)
{
    const rlim_t files = RaisedFileLimit();
    const rlim_t available = files > 2 * ReservedFiles ? files - ReservedFiles : files / 2;
    return static_cast<unsigned>(std::min<rlim_t>(wanted, available));
}

/// A listening socket that only SO_REUSEADDR shares: a second server on the port fails to bind instead of taking half
/// of the connections unnoticed.
int Listen(const std::string& host, std::uint16_t port)
{
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const auto fail = [&] { return std::runtime_error{"cannot serve HTTP on " + host + ":" + service}; };
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found)
        throw fail();
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    const bool listening = socket >= 0 && setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
                           bind(socket, found->ai_addr, found->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0;
    freeaddrinfo(found);
    if (!listening) {
        if (socket >= 0)
            close(socket);
        throw fail();
    }
    return socket;
}

std::uint16_t PortOf(int socket)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::string LocalAddress(MHD_Connection* connection)
{
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    sockaddr_in address{};
    socklen_t size = sizeof address;
    char text[INET_ADDRSTRLEN] = {};
    if (info && getsockname(info->connect_fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return text;
}

std::string Header(MHD_Connection* connection, const char* name)
{
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

std::string RemoteAddress(MHD_Connection* connection, const std::string& proxy)
{
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    char text[INET_ADDRSTRLEN] = {};
    if (info && info->client_addr && info->client_addr->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr, text, sizeof text);
    if (proxy.empty() || text != proxy)
        return text;
    const std::string forwarded = Header(connection, "X-Forwarded-For");
    std::string last = forwarded.substr(forwarded.rfind(',') + 1);
    std::erase_if(last, [](char letter) { return letter == ' ' || letter == '\t'; });
    return HostAndPort::IsDottedAddress(last) ? last : text;
}

/// A body of undeclared length is counted as it comes.
bool DeclaresTooLargeABody(MHD_Connection* connection)
{
    const std::string length = Header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    size_t bytes = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    return error == std::errc::result_out_of_range || (error == std::errc{} && bytes > HttpListener::MaxBodyBytes);
}

/// Every answer ends its connection, as the game opens one for each request.
MHD_Result Queue(MHD_Connection* connection, const HttpReply& reply)
{
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
    if (!response)
        return MHD_NO;
    if (!reply.contentType.empty())
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    MHD_destroy_response(response);
    return queued;
}

/// What a request has sent so far.
struct Exchange {
    std::string body;
};

} // namespace

class HttpListener::Implementation final {
public:
    Implementation(const std::string& host, std::uint16_t wantedPort, HttpListener::Handler handler,
                   const HttpLimits& limits)
        : handler{std::move(handler)},
          proxy{limits.proxy},
          deadlines{limits.connectionTime},
          listening{Listen(host, wantedPort)},
          port{PortOf(listening)}
    {
        const auto silence = static_cast<unsigned>(limits.silence.count());
        daemon = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD, 0, nullptr, nullptr, &Implementation::Answer, this,
                                  MHD_OPTION_LISTEN_SOCKET, listening, MHD_OPTION_THREAD_POOL_SIZE, ThreadCount,
                                  MHD_OPTION_CONNECTION_LIMIT, ConnectionLimit(limits.total),
                                  MHD_OPTION_PER_IP_CONNECTION_LIMIT, limits.perAddress, MHD_OPTION_CONNECTION_TIMEOUT,
                                  silence, MHD_OPTION_CONNECTION_MEMORY_LIMIT, ConnectionMemory,
                                  MHD_OPTION_NOTIFY_CONNECTION, &Implementation::Notify, this,
                                  MHD_OPTION_NOTIFY_COMPLETED, &Implementation::Complete, this, MHD_OPTION_END);
        if (!daemon) {
            close(listening);
            throw std::runtime_error{"cannot serve HTTP on " + host + ":" + std::to_string(port)};
        }
    }

    /// The library closes the listening socket and every connection, after the handlers that run have returned.
    ~Implementation() { MHD_stop_daemon(daemon); }

    Implementation(const Implementation&) = delete;
    Implementation& operator=(const Implementation&) = delete;

    std::uint16_t Port() const { return port; }

private:
    static void Notify(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode event)
    {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        if (!info)
            return;
        Deadlines& deadlines = static_cast<Implementation*>(self)->deadlines;
        if (event == MHD_CONNECTION_NOTIFY_CLOSED) {
            deadlines.Remove(info->connect_fd);
            return;
        }
        // Without it a small answer waits for the caller's delayed acknowledgement: 45 ms a request.
        const int yes = 1;
        setsockopt(info->connect_fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        deadlines.Add(info->connect_fd);
    }

    static void Complete(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode)
    {
        delete static_cast<Exchange*>(*context);
        *context = nullptr;
    }

    /// Called once the head has arrived, then for each piece of the body, then once more when it is whole.
    static MHD_Result Answer(void* self, MHD_Connection* connection, const char* path, const char* method, const char*,
                             const char* bytes, size_t* byteCount, void** context)
    {
        if (!*context) {
            if (DeclaresTooLargeABody(connection))
                return Queue(connection, {PayloadTooLarge, {}, {}});
            *context = new Exchange;
            return MHD_YES;
        }
        auto& exchange = *static_cast<Exchange*>(*context);
        if (*byteCount != 0) {
            if (exchange.body.size() + *byteCount > MaxBodyBytes)
                return MHD_NO; // Ends the connection without reading further.
            exchange.body.append(bytes, *byteCount);
            *byteCount = 0;
            return MHD_YES;
        }
        const std::string_view verb = method;
        if (verb != MHD_HTTP_METHOD_GET && verb != MHD_HTTP_METHOD_POST)
            return Queue(connection, {MethodNotAllowed, {}, {}});
        return Queue(
            connection,
            static_cast<Implementation*>(self)->Serve(
                {path, verb == MHD_HTTP_METHOD_POST ? std::optional{std::move(exchange.body)} : std::nullopt,
                 Header(connection, "token"), Header(connection, MHD_HTTP_HEADER_HOST), LocalAddress(connection),
                 RemoteAddress(connection, static_cast<Implementation*>(self)->proxy)}));
    }

    HttpReply Serve(const HttpRequest& request) const
    {
        try {
            return handler(request);
        } catch (const std::exception& error) {
            Log::Error("Game server: a request failed: {}", error.what());
            return {HttpReply::InternalError, {}, {}};
        }
    }

    HttpListener::Handler handler;
    std::string proxy;
    Deadlines deadlines;
    int listening;
    std::uint16_t port;
    MHD_Daemon* daemon = nullptr;
};

HttpListener::HttpListener(const std::string& host, std::uint16_t port, Handler handler, const HttpLimits& limits)
    : implementation{std::make_unique<Implementation>(host, port, std::move(handler), limits)}
{
}

HttpListener::~HttpListener() = default;

std::uint16_t HttpListener::Port() const
{
    return implementation->Port();
}

} // namespace GameServer
