#pragma once

#include "engine/Runtime.h"

#include <functional>

class Server;

/// Starts the game on a runtime: connects it to its server, runs the load phases and loads the first scene.
///
/// Without a server's address the game runs that same server inside its own process, on loopback. Make this object
/// before the runtime, so that the server outlives the game's last words to it.
class Startup {
public:
    Startup();
    ~Startup();

    /// Each server has its own saved data: a token from another would be taken for a moved account, and wipe it.
    static std::string ProfileName(const std::string& serverUrl);

    /// Throws std::runtime_error, with one line for the player.
    void Launch(Runtime& runtime, const std::string& serverUrl);

    /// Unix seconds for the built-in server, read on its threads. The system's clock when empty.
    std::function<std::int64_t()> serverClock;

private:
    std::unique_ptr<Server> builtInServer;
};
