#pragma once

#include "server/game/api/Call.h"

namespace GameServer {

/// One operation of the game server.
struct Endpoint {
    enum class Method { Get, Post };
    enum class Access { Players, Anyone };

    std::string_view path;
    Method method;
    nlohmann::ordered_json (*handler)(const Call&);
    Access access = Access::Players;

    /// Null when there is no such endpoint.
    static const Endpoint* Find(std::string_view path, Method method);

    /// The JSON text of the reply's data. Throws `Refusal`.
    std::string Answer(const Call& call) const;
};

} // namespace GameServer
