/*
 * Reads the command line into Arguments, then builds the runtime from them and runs the game until
 * it ends. Describe ties each option to a field, parsing fills the fields, and Play reads them.
 * Errors from parsing and from the game itself end in the same handler, which prints one line and
 * returns 1.
 */
#include "BuildSettings.h"
#include "app/Startup.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/render/Texture.h"

#include <CLI/CLI.hpp>
#include <malloc.h>

#include <csignal>

namespace {

// What is not given on the command line stays empty or at the window's defaults. The options write
// here while parsing, so this has to outlive the parse call.
struct Arguments {
    std::string serverUrl;
    std::string folder;
    Window::Options window;
};

Vec2i ParseSize(const std::string& text)
{
    constexpr Vec2i Smallest{320, 240};
    constexpr Vec2i Largest{16384, 16384};
    const std::vector<std::string> sides = Text::Split(text, 'x');
    // A side that is not a number becomes 0 and so fails the range test below. The number of sides
    // is tested too, because "800" alone is both front and back and would pass as 800x800.
    const Vec2i size{Text::Parse<int>(sides.front()).value_or(0), Text::Parse<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || size != glm::clamp(size, Smallest, Largest))
        throw CLI::ValidationError{"--size", "expected WxH, at least 320x240"};
    return size;
}

std::string CheckUrl(const std::string& url)
{
    // CLI11 takes an empty string as approval and anything else as the error to show.
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http:// or https:// address";
}

void Describe(CLI::App& commandLine, Arguments& arguments)
{
    commandLine.set_version_flag("--version", fmt::format("{} {}", BuildSettings::ProductName, BuildSettings::Version));
    commandLine.add_option("--server", arguments.serverUrl, "Play on this server, not on the built-in one")
        ->type_name("URL")
        ->check(CheckUrl);
    commandLine.add_option("--data", arguments.folder, "Keep every file below this folder")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { arguments.window.size = ParseSize(text); }, "The window's size")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", arguments.window.isFullscreen, "Fill the screen");
}

void Play(const Arguments& arguments)
{
    // Declared before the runtime, so that it is still there while the runtime is torn down.
    Startup startup;
    // The profile's name comes from the server's address, so the choice of server also decides
    // where files are kept.
    Runtime runtime{{.folders = Folders::Locate(arguments.folder, Startup::ProfileName(arguments.serverUrl)),
                     .window = arguments.window,
                     .hasSound = true}};
    startup.Launch(runtime, arguments.serverUrl);
    // The icon is a nicety: when it cannot be decoded, the game runs without it.
    if (const auto icon = Pixels::Decode(Resources::ReadFile("Art/Brand/AppIcon.png").value_or("")))
        runtime.GetWindow()->SetIcon(*icon);
    runtime.Run();
}

} // namespace

int main(int count, char** words)
{
    // The software renderer frees and takes back megabytes every frame; handing them to the system quarters its speed.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // A closed connection or a file-size limit is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the presence of the variable counts, so setting it to 0 turns the messages on as well.
    Log::SetPrintLevel(std::getenv("OUTPACE_VERBOSE") ? Log::Level::Info : Log::Level::Warning);

    Arguments arguments;
    CLI::App commandLine{"Timed races down an endless road full of traffic.", "outpace"};
    try {
        Describe(commandLine, arguments);
        commandLine.parse(count, words);
        Play(arguments);
        return 0;
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as exceptions and are no failure. This handler
        // must stand before the general one, which would catch them too and return 1.
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "outpace: {}\n", error.what());
        return 1;
    }
}
