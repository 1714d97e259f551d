#pragma once

#include "server/HostAndPort.h"

#include <functional>
#include <memory>

/// The game server (HTTP) and the room server (UDP) together, serving from threads of their own from construction to
/// destruction. `outpace-server` is this class behind a command line, and the game embeds it when it is given no
/// other server.
class Server {
public:
    struct Options {
        /// Holds the accounts; made when missing. Keep it outside the folders that the game wipes.
        std::string dataFolder;
        /// The baked content, whose "Server" folder has the packaged configuration, news and avatars.
        std::string contentFolder;
        HostAndPort http;
        HostAndPort rooms;
        /// Unix seconds, read on the server's threads. The system's clock when empty.
        std::function<std::int64_t()> clock;
        /// Whether a database that is damaged, or whose key is lost, is moved aside for a new one. The game's own
        /// server does so, since its one device keeps its progress and gives it to a new account; another refuses to
        /// start, so that the database or its key can be restored.
        bool setsLostDatabaseAside = false;
        /// The IPv4 address of a proxy in front, whose X-Forwarded-For names each caller; none when empty.
        std::string proxy;
    };

    /// Both servers answer by the time it returns. Throws `std::runtime_error` when the data folder cannot be used or
    /// an address cannot be bound.
    explicit Server(const Options& options);

    /// Stops at once, whatever connections are open.
    ~Server();

    /// Where the servers are bound, with the ports that they were given.
    HostAndPort Http() const;
    HostAndPort Rooms() const;

    /// The game server's URL for a caller on this machine, ending with "/".
    std::string BaseUrl() const;

    /// Whether the accounts were made afresh at this start, as when the data folder was lost: no token that a device
    /// holds from before can belong to them.
    bool HasNewDatabase() const;

private:
    struct Services;
    std::unique_ptr<Services> services;
};
