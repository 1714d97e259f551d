/*
 * Reads the command line into `Server::Options`, runs the server until SIGINT or SIGTERM arrives,
 * and turns an exception into a logged error and a failing exit status. The main thread only
 * waits, while the server's own threads do the work.
 */
#include "BuildSettings.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace {

constexpr std::uint16_t DefaultHttpPort = 8470;
constexpr std::uint16_t DefaultRoomsPort = 8471;

void AddAddressOption(CLI::App& app, const std::string& name, HostAndPort& place, const std::string& description)
{
    // The callback runs during parsing, after this function has returned. It therefore copies
    // `name`, whose string may be a temporary, and refers to `place`, which must outlive the
    // parse.
    const auto read = [name, &place](const std::string& text) {
        const auto parsed = HostAndPort::Parse(text);
        if (!parsed)
            throw CLI::ValidationError{name, "expected HOST:PORT"};
        place = *parsed;
    };
    // The default text is only shown in the help. Without the option the callback does not run,
    // and `place` keeps what it held.
    app.add_option_function<std::string>(name, read, description)
        ->type_name("HOST:PORT")
        ->default_str(place.ToString());
}

/// Called before any thread starts, so that they all inherit the mask and the signals wait for `sigwait`.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void ServeUntilStopped(const Server::Options& options)
{
    const sigset_t stopSignals = BlockStopSignals();
    // Lives until the end of this function, so its destructor is what stops the serving.
    const Server server{options};
    Log::Info("Serving http://{}/ and rooms on {}", server.Http().ToString(), server.Rooms().ToString());
    int signal = 0;
    // Takes the blocked signal without a handler, so the function returns normally and the server
    // is destroyed in order.
    sigwait(&stopSignals, &signal);
}

} // namespace

int main(int argc, char** argv)
{
    // Only the ports are set here; the hosts keep their loopback default, so other machines reach
    // the server only when an option names another host. `setsLostDatabaseAside` stays false, so
    // this program never renames a database.
    Server::Options options{.contentFolder = Files::ContentFolder(),
                            .http = {.port = DefaultHttpPort},
                            .rooms = {.port = DefaultRoomsPort}};
    CLI::App app{"The game server and the room server of " + std::string{BuildSettings::ProductName} + "."};
    app.set_version_flag("--version", std::string{BuildSettings::Version});
    app.add_option("--data", options.dataFolder, "The folder that holds the accounts")->type_name("DIR")->required();
    AddAddressOption(app, "--http", options.http, "Where the game server listens; port 0 takes a free one");
    AddAddressOption(app, "--rooms", options.rooms, "Where the room server listens, over UDP");
    app.add_option("--proxy", options.proxy,
                   "The IPv4 address of a proxy in front, whose X-Forwarded-For header names each caller")
        ->type_name("ADDRESS")
        ->check(CLI::ValidIPV4);
    // Returns from `main` by itself after a bad option, `--help` or `--version`, before anything
    // has started.
    CLI11_PARSE(app, argc, argv);

    try {
        ServeUntilStopped(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
