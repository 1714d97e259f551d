/*
 * Works out where the game's files go and claims those folders for one process. Locate only builds
 * paths, from the XDG variables or below a given root, and creates nothing. FolderLock then makes
 * the home, data and cache folders and holds a lock on a file in home for as long as it lives.
 * Current is one shared set that callers may change, with empty paths until it is assigned.
 */
#include "engine/device/Folders.h"

#include "BuildSettings.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

inline namespace Engine {
namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable is null, from which no string may be built; unset and empty look alike to
    // callers.
    return value ? value : "";
}

/// The XDG rules say to ignore a path that is not absolute.
std::string XdgFolder(const char* variable, std::string_view belowHome)
{
    const std::string folder = Variable(variable);
    return folder.starts_with('/') ? folder : fmt::format("{}/{}", Variable("HOME"), belowHome);
}

/// The pictures folder has a translated name, which the desktop notes in a line XDG_PICTURES_DIR="$HOME/…".
std::string PicturesFolder()
{
    const auto list = Files::Read(XdgFolder("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
    for (const std::string& line : Text::Split(list.value_or(""), '\n'))
        if (const auto parts = Text::Split(line, '"'); parts.size() == 3 && parts[0] == "XDG_PICTURES_DIR=")
            return Text::Replace(parts[1], "$HOME", Variable("HOME"));
    return Variable("HOME") + "/Pictures";
}

} // namespace

Folders Folders::Locate(const std::string& root, const std::string& profile)
{
    const std::string name = Text::ToLower(BuildSettings::ProductName);
    Folders folders;
    if (root.empty()) {
        folders.home = fmt::format("{}/{}", XdgFolder("XDG_DATA_HOME", ".local/share"), name);
        folders.cache = fmt::format("{}/{}/{}", XdgFolder("XDG_CACHE_HOME", ".cache"), name, profile);
        folders.pictures = fmt::format("{}/{}", PicturesFolder(), BuildSettings::ProductName);
    } else {
        // Made absolute so that a later change of the working directory does not move the folders.
        folders.home = std::filesystem::absolute(root);
        folders.cache = fmt::format("{}/profiles/{}/cache", folders.home, profile);
        folders.pictures = folders.home + "/shared";
    }
    folders.data = fmt::format("{}/profiles/{}/data", folders.home, profile);
    folders.preferencesFile = fmt::format("{}/profiles/{}/preferences.json", folders.home, profile);
    return folders;
}

Folders& Folders::Current()
{
    // Never deleted, so it can still be used while static objects are destroyed at exit.
    static Folders* current = new Folders;
    return *current;
}

FolderLock::FolderLock(const Folders& folders)
{
    for (const std::string& folder : {folders.home, folders.data, folders.cache})
        if (!Files::MakeFolder(folder) || access(folder.c_str(), W_OK) != 0)
            throw std::runtime_error{"cannot write to the folder " + folder};

    // O_CLOEXEC keeps the lock from passing to programs the game starts, which could otherwise
    // hold it after the game has ended.
    file = open((folders.home + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        throw std::runtime_error{"cannot write to the folder " + folders.home};
    // Fails at once instead of waiting for the other game. The lock lies in home, so two profiles
    // below the same home also exclude each other.
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws, so the file is closed here.
        close(file);
        throw std::runtime_error{"another game is using " + folders.home + "; give this one its own with --data"};
    }
}

FolderLock::~FolderLock()
{
    // Closing the file releases the lock, as the system also does when the process is killed.
    close(file);
}

} // namespace Engine
