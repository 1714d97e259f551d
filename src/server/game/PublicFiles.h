#pragma once

#include "server/HostAndPort.h"
#include "server/game/http/HttpListener.h"

namespace GameServer {

/// The files that need no login: the configuration, the news and the avatars. A file in the data folder replaces the
/// packaged one of the same name, from the next request on. Safe on any thread.
struct PublicFiles {
    std::string dataFolder;
    std::string packagedFolder;
    HostAndPort rooms; ///< Where the room server is bound.

    /// Status 404 when there is no such file. Throws when the configuration is not a JSON object.
    HttpReply Answer(const HttpRequest& request) const;

private:
    HttpReply Configuration(const HttpRequest& request) const;
    HttpReply File(const std::string& name, const char* contentType) const;
    std::string RoomAddressFor(const HttpRequest& request) const;
};

} // namespace GameServer
