/*
 * Builds the API, the room server, the public files and the HTTP listener as one bundle. Each HTTP
 * request goes to the API first and, when no endpoint matches, to the files. Construction follows
 * the order of the members in `Services`, on which the later ones rely. If the database's key is
 * lost and the options allow it, the bundle is built a second time over a new database.
 */
#include "server/Server.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "server/game/PublicFiles.h"
#include "server/game/api/Api.h"
#include "server/game/store/Database.h"
#include "server/rooms/RoomServer.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {

std::int64_t SystemClock()
{
    return std::time(nullptr);
}

const std::string& MadeFolder(const std::string& path)
{
    // Returns its argument, so the caller's string must outlive the result.
    if (!Files::MakeFolder(path))
        throw std::runtime_error{"cannot make the folder " + path};
    return path;
}

/// Renames the database and its journals, which keep their pairing, so that nothing is deleted and no old journal
/// meets the new file.
void SetDatabaseAside(const std::string& folder, std::string_view why)
{
    const std::string database = folder + "/" + GameServer::Store::DatabaseFile;
    // The suffix goes before the journal's ending: for a database D set aside at second 1000,
    // "D-wal" becomes "D.lost-1000-wal", the name under which SQLite looks for the journal of
    // "D.lost-1000".
    const std::string setAside = database + ".lost-" + std::to_string(SystemClock());
    Log::Warning("Game server: {}; it is set aside as {} and a new one is made", why, setAside);
    for (const char* journal : {"", "-wal", "-shm"})
        if (const std::string path = database + journal; Files::Exists(path))
            std::rename(path.c_str(), (setAside + journal).c_str());
}

const std::string& UsableFolder(const Server::Options& options)
{
    // The folder is made first and the damage test follows, both before the API opens its store
    // there.
    const std::string& folder = MadeFolder(options.dataFolder);
    if (options.setsLostDatabaseAside &&
        GameServer::Database::IsDamaged(folder + "/" + GameServer::Store::DatabaseFile))
        SetDatabaseAside(folder, "the database is damaged");
    return folder;
}

} // namespace

struct Server::Services {
    // `rooms` must be bound before `files` is filled, because a requested port 0 becomes a real
    // one only then, and clients are told that real one.
    Services(const Options& options, const HostAndPort& httpPlace, const HostAndPort& roomsPlace)
        : clock{options.clock ? options.clock : SystemClock},
          api{UsableFolder(options)},
          rooms{roomsPlace.host, roomsPlace.port},
          files{options.dataFolder, options.contentFolder + "/Server", {roomsPlace.host, rooms.Port()}},
          httpHost{httpPlace.host},
          http{httpPlace.host,
               httpPlace.port,
               [this](const GameServer::HttpRequest& request) { return Answer(request); },
               {.proxy = options.proxy}}
    {
    }

    GameServer::HttpReply Answer(const GameServer::HttpRequest& request)
    {
        // A refused call still comes back as a reply, so only a request without an endpoint falls
        // through to the files.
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
    : services{[&] {
          const auto start = [&] {
              return std::make_unique<Services>(options, options.http.Resolved(), options.rooms.Resolved());
          };
          try {
              return start();
          } catch (const GameServer::Secret::Unmatched&) {
              // Unwinding has already destroyed whatever the first attempt built, so its hold on
              // the database is gone before the files are renamed.
              if (!options.setsLostDatabaseAside)
                  throw;
              // Its accounts cannot be reached without the key: a new database serves the device's progress.
              SetDatabaseAside(options.dataFolder, "neither key file holds the database's key");
              // This runs outside the `try`, so a second failure reaches the caller instead of
              // starting another round.
              return start();
          }
      }()}
{
}

// Defined here because `unique_ptr` needs the complete `Services` to delete it. Members go in
// reverse order, so the listener goes first, while what its threads use still exists.
Server::~Server() = default;

HostAndPort Server::Http() const
{
    return {services->httpHost, services->http.Port()};
}

HostAndPort Server::Rooms() const
{
    // This copy already holds the bound port, even when port 0 was asked for.
    return services->files.rooms;
}

std::string Server::BaseUrl() const
{
    HostAndPort place = Http();
    // The any-host address is for listening, not for connecting, so a local caller gets loopback
    // with the same port.
    if (place.host == HostAndPort::AnyHost)
        place.host = HostAndPort::Loopback;
    return "http://" + place.ToString() + "/";
}

bool Server::HasNewDatabase() const
{
    return services->api.HasNewDatabase();
}
