#include "server/Server.h"

#include "engine/base/Files.h"
#include "server/game/PublicFiles.h"
#include "server/game/api/Api.h"
#include "server/rooms/RoomServer.h"

#include <ctime>
#include <stdexcept>

namespace {

std::int64_t SystemClock()
{
    return std::time(nullptr);
}

const std::string& MadeFolder(const std::string& path)
{
    if (!Files::MakeFolder(path))
        throw std::runtime_error{"cannot make the folder " + path};
    return path;
}

} // namespace

struct Server::Services {
    Services(const Options& options, const HostAndPort& httpPlace, const HostAndPort& roomsPlace)
        : clock{options.clock ? options.clock : SystemClock},
          api{MadeFolder(options.dataFolder)},
          rooms{roomsPlace.host, roomsPlace.port},
          files{options.dataFolder, options.contentFolder + "/Server", {roomsPlace.host, rooms.Port()}},
          httpHost{httpPlace.host},
          http{httpPlace.host, httpPlace.port,
               [this](const GameServer::HttpRequest& request) { return Answer(request); }}
    {
    }

    GameServer::HttpReply Answer(const GameServer::HttpRequest& request)
    {
        auto reply = api.Answer(request, clock());
        return reply ? std::move(*reply) : files.Answer(request);
    }

    std::function<std::int64_t()> clock;
    GameServer::Api api;
    RoomServer rooms;
    GameServer::PublicFiles files;
    std::string httpHost;
    GameServer::HttpListener http; // Last, because its threads use the others.
};

Server::Server(const Options& options)
    : services{std::make_unique<Services>(options, options.http.Resolved(), options.rooms.Resolved())}
{
}

Server::~Server() = default;

HostAndPort Server::Http() const
{
    return {services->httpHost, services->http.Port()};
}

HostAndPort Server::Rooms() const
{
    return services->files.rooms;
}

std::string Server::BaseUrl() const
{
    HostAndPort place = Http();
    if (place.host == HostAndPort::AnyHost)
        place.host = HostAndPort::Loopback;
    return "http://" + place.ToString() + "/";
}

bool Server::HasNewDatabase() const
{
    return services->api.HasNewDatabase();
}
