/*
 * Reads, replaces, lists and removes files and folders through POSIX calls and std::filesystem.
 * Failures come back as an empty result or false, which is why the filesystem calls that touch the
 * disk take an error_code. Write goes through a temporary file that is renamed over the target,
 * and relies on MakeFolder, WriteAll and Descriptor for its steps.
 */
#include "engine/base/Files.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

inline namespace Engine {
namespace Files {
namespace {

namespace fs = std::filesystem;

// Owns a file descriptor and closes it at the end of the scope. It may hold the -1 of a failed
// open, which callers check; copying is barred because two owners would close the same number
// twice.
class Descriptor {
public:
    explicit Descriptor(int number) : number{number} {}
    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int number;
};

// Loops because write may take fewer bytes than offered: if 6 of 10 are taken, the next call
// offers the other 4. Calls interrupted by a signal are repeated.
bool WriteAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()));
        if (written <= 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Takes a full snapshot, so EmptyFolder can delete without disturbing a running iteration. A
// folder that cannot be opened gives an empty list.
std::vector<fs::directory_entry> Entries(const std::string& folder)
{
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator entry{folder, error}; entry != fs::directory_iterator{}; entry.increment(error))
        entries.push_back(*entry);
    return entries;
}

} // namespace

std::optional<std::string> Read(const std::string& path)
{
    const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat status{};
    if (file.number < 0 || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    std::string bytes;
    // The reported size is just a hint for the allocation. The loop reads until the end, so a file
    // that has grown since is still read whole.
    bytes.reserve(status.st_size);
    char block[1 << 16];
    ssize_t count = 0;
    while ((count = TEMP_FAILURE_RETRY(read(file.number, block, sizeof block))) > 0)
        bytes.append(block, count);
    if (count < 0)
        return std::nullopt;
    return bytes;
}

bool Write(const std::string& path, std::string_view bytes)
{
    const std::string folder = fs::path{path}.has_parent_path() ? fs::path{path}.parent_path().string() : ".";
    MakeFolder(folder);

    // The temporary sits beside the target because rename cannot cross file systems. mkostemp
    // fills in the X's in place and creates the file for its owner only.
    std::string temporary = path + ".XXXXXX";
    const Descriptor file{mkostemp(temporary.data(), O_CLOEXEC)};
    // The order matters: the bytes are synced before the rename, so path does not come to name
    // content that is not yet on the disk. The first failing step skips the rest.
    if (file.number < 0 || !WriteAll(file.number, bytes) || fsync(file.number) != 0 ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("[Files] cannot write {}: {}", path, std::generic_category().message(errno));
        if (file.number >= 0)
            unlink(temporary.c_str());
        return false;
    }

    // The rename is only as durable as the folder that records it.
    const Descriptor parent{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    fsync(parent.number);
    return true;
}

bool Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

bool Remove(const std::string& path)
{
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool MakeFolder(const std::string& path)
{
    fs::path made;
    // Tries each prefix in turn, for "/a/b" that is "/", "/a" and "/a/b". Errors are passed over,
    // since existing folders report one too; the check at the end decides.
    for (const fs::path& part : fs::path{path})
        mkdir((made /= part).c_str(), S_IRWXU);
    std::error_code error;
    return fs::is_directory(path, error);
}

bool EmptyFolder(const std::string& path)
{
    std::error_code error;
    // When the path itself is a link, the link is replaced by a new folder and its target keeps
    // its contents.
    if (fs::is_symlink(path, error))
        return Remove(path) && MakeFolder(path);
    for (const fs::directory_entry& entry : Entries(path))
        fs::remove_all(entry.path(), error);
    return Entries(path).empty();
}

std::vector<std::string> List(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : Entries(folder))
        if (entry.is_regular_file(error))
            names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::string ContentFolder()
{
    std::error_code error;
    // The link names the running program: /opt/app/bin/run leads to /opt/app/share/outpace.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/outpace";
}

} // namespace Files
} // namespace Engine
