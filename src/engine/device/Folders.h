#pragma once

#include <string>

inline namespace Engine {

/// Where the game keeps its files.
struct Folders {
    /// The XDG folders, or places below root when one is given. Each profile name has its own data, cache and
    /// preferences.
    static Folders Locate(const std::string& root, const std::string& profile);
    /// The ones in use.
    static Folders& Current();

    /// Holds the rest of the lasting files, the device identifier among them, and is never wiped.
    std::string home;
    /// The game may empty these two.
    std::string data;
    std::string cache;
    std::string preferencesFile;
    /// Where the player looks for what they saved or shared.
    std::string pictures;
};

/// Makes the folders and keeps a second game out of them for as long as it lives. Throws std::runtime_error, with one
/// line for the player, when they cannot be written or are taken.
class FolderLock {
public:
    explicit FolderLock(const Folders& folders);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file = -1;
};

} // namespace Engine
