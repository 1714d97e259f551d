#pragma once

#include "server/game/http/HttpListener.h"
#include "server/game/store/Store.h"

#include <mutex>

namespace GameServer {

struct Endpoint;

/// Answers the game's calls in the envelope {"msg", "data"}. Each call is one transaction: "ok" is sent only after its
/// commit, and a refused call changes nothing. Safe on any thread; calls run one after another.
class Api {
public:
    /// Throws `std::runtime_error` when the store in the folder cannot be opened.
    explicit Api(const std::string& dataFolder) : store{dataFolder} {}

    bool HasNewDatabase() const { return store.secret.IsNew(); }

    /// Nothing when the request names no endpoint. Throws only when the database fails.
    std::optional<HttpReply> Answer(const HttpRequest& request, UnixSeconds now);

private:
    std::string Run(const Endpoint& endpoint, const HttpRequest& request, UnixSeconds now);

    std::mutex mutex;
    Store store;
};

} // namespace GameServer
