#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// The sorted paths, from `root`, of the files in and below `root`/`folder` that end in `suffix`.
std::vector<std::string> ListFiles(const std::string& root, const std::string& folder, const std::string& suffix);

/// Makes missing folders, and throws on failure. Unlike a player's files, baked ones are readable by everyone and not
/// worth waiting for the disk.
void WriteFile(const std::string& file, std::string_view bytes);

/// A short text that stands for the bytes.
std::string Fingerprint(std::string_view bytes);

} // namespace Bake
