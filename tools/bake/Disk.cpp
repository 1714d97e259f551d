/*
 * Gives the oven, the cache and the workbench their directory listings, file writes and MD5
 * fingerprints.
 */
#include "bake/Disk.h"

#include "engine/base/Digest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Bake {

namespace fs = std::filesystem;

std::vector<std::string> ListFiles(const std::string& root, const std::string& folder, const std::string& suffix)
{
    std::vector<std::string> paths;
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(root) / folder, absent))
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix))
            paths.push_back(entry.path().lexically_relative(root));
    // The file system lists in no fixed order, and Workbench digests the list as it stands, so
    // unsorted paths could make an unchanged folder look changed.
    std::ranges::sort(paths);
    return paths;
}

void WriteFile(const std::string& file, std::string_view bytes)
{
    // `absolute` gives a bare file name a parent folder too.
    fs::create_directories(fs::absolute(file).parent_path());
    // Flushing here brings a failed write to light, which the stream's destructor would swallow.
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file);
}

std::string Fingerprint(std::string_view bytes)
{
    return Digest::ToHex(Digest::Md5(bytes));
}

} // namespace Bake
