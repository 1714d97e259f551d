#include "engine/device/Device.h"

#include "BuildSettings.h"
#include "engine/base/CheckedCopy.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Folders.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <thread>

inline namespace Engine {
namespace Device {
namespace {

constexpr std::size_t IdentifierBytes = 16;

/// Starts a program without a shell and without waiting for it.
bool Spawn(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const bool isStarted = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (isStarted)
        std::thread{[child] { waitpid(child, nullptr, 0); }}.detach();
    return isStarted;
}

std::function<bool(const std::vector<std::string>&)> launch = Spawn;
/// Serves when there is no desktop.
std::string ownClipboard;

bool HasDesktop()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool IsWellFormed(std::string_view identifier)
{
    return Digest::IsHex(identifier, IdentifierBytes);
}

struct Identity {
    std::string identifier;
    bool isLost = false;
};

std::string HomeFile()
{
    return Folders::Current().home + "/device-id";
}

/// The second copy lies beside the saved account, which is of no use without it.
std::string CopyFile()
{
    return Folders::Current().data + "/device-id";
}

bool Keep(const std::string& identifier)
{
    return Files::Write(HomeFile(), identifier) && CheckedCopy::Write(CopyFile(), identifier);
}

/// The copy checks itself, so it wins over a home file that was changed; either mends the other.
Identity ReadOrMakeIdentifier()
{
    if (Folders::Current().home.empty())
        return {Digest::ToHex(Digest::SecureRandomBytes(IdentifierBytes))};
    std::optional<std::string> copy = CheckedCopy::Read(CopyFile());
    if (copy && !IsWellFormed(*copy))
        copy.reset();
    const std::string home{Text::Trim(Files::Read(HomeFile()).value_or(""))};
    if (copy) {
        if (home != *copy) {
            Log::Warning("[Device] the identifier in the home folder was damaged; it is mended from its copy");
            Files::Write(HomeFile(), *copy);
        }
        return {*copy};
    }
    if (IsWellFormed(home)) {
        CheckedCopy::Write(CopyFile(), home);
        return {home};
    }
    Identity made{Digest::ToHex(Digest::SecureRandomBytes(IdentifierBytes))};
    // A folder that holds saved files belongs to an identifier: a new one would log in to another account, and what
    // the game holds would be lost to it. The game decides whether to keep the new one.
    made.isLost = !Files::List(Folders::Current().data).empty();
    if (made.isLost)
        Log::Warning("[Device] every copy of the identifier is lost");
    // An identifier that is not kept would log in to an account that the next launch cannot reach.
    else if (!Keep(made.identifier))
        throw std::runtime_error{"cannot write to the folder " + Folders::Current().home};
    return made;
}

/// Read once for the home folder in use: games may run one after another in a process, as tests and tools do.
Identity& TheIdentity()
{
    static std::optional<std::string> readFrom;
    static Identity identity;
    if (readFrom == Folders::Current().home)
        return identity;
    readFrom = Folders::Current().home;
    identity = ReadOrMakeIdentifier();
    Log::Mask(identity.identifier);
    return identity;
}

utsname System()
{
    utsname system{};
    uname(&system);
    return system;
}

SDL_Haptic* Motor()
{
    // The window's shut-down closes the motor along with everything else of SDL's.
    static SDL_Haptic* motor = nullptr;
    if (!SDL_WasInit(SDL_INIT_HAPTIC) || SDL_NumHaptics() <= 0)
        return nullptr;
    if (!SDL_HapticOpened(0) && (motor = SDL_HapticOpen(0)))
        SDL_HapticRumbleInit(motor);
    return motor;
}

} // namespace

const std::string& Identifier()
{
    return TheIdentity().identifier;
}

bool IsIdentifierLost()
{
    return TheIdentity().isLost;
}

bool KeepIdentifier()
{
    Identity& identity = TheIdentity();
    identity.isLost = identity.isLost && !Keep(identity.identifier);
    return !identity.isLost;
}

std::string Model()
{
    return fmt::format("Desktop ({})", System().machine);
}

std::string OperatingSystem()
{
    return fmt::format("{} {}", System().sysname, System().release);
}

int SystemMemoryMegabytes()
{
    return SDL_GetSystemRAM();
}

int UsedMemoryMegabytes()
{
    const auto pages = Text::Split(Files::Read("/proc/self/statm").value_or(""), ' ');
    const std::int64_t resident = pages.size() > 1 ? Text::Parse<std::int64_t>(pages[1]).value_or(0) : 0;
    return static_cast<int>(resident * sysconf(_SC_PAGESIZE) >> 20);
}

std::string Clipboard()
{
    if (!HasDesktop())
        return ownClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text{SDL_GetClipboardText(), SDL_free};
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text)
{
    if (HasDesktop())
        SDL_SetClipboardText(text.c_str());
    else
        ownClipboard = text;
}

void KeepScreenAwake(bool isKept)
{
    if (isKept)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool HasVibrator()
{
    return Motor() != nullptr;
}

void Vibrate(int milliseconds, float strength)
{
    if (SDL_Haptic* motor = Motor(); motor && milliseconds > 0)
        SDL_HapticRumblePlay(motor, strength, milliseconds);
}

void StopVibrating()
{
    if (SDL_Haptic* motor = Motor())
        SDL_HapticRumbleStop(motor);
}

bool OpenLink(const std::string& link)
{
    const std::string lower = Text::ToLower(link);
    const bool isAllowed =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    const bool hasControls = std::ranges::any_of(link, [](unsigned char byte) { return std::iscntrl(byte); });
    return isAllowed && !hasControls && launch({"xdg-open", link});
}

bool ShowNotification(const std::string& title, const std::string& text)
{
    return launch({"notify-send", fmt::format("--app-name={}", BuildSettings::ProductName), "--", title, text});
}

void SetLauncher(std::function<bool(const std::vector<std::string>&)> launcher)
{
    launch = std::move(launcher);
}

} // namespace Device
} // namespace Engine
