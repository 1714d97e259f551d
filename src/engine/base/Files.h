#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// Whole-file operations that lose nothing. None throws; all are usable from any thread. Bytes travel as std::string.
namespace Files {

std::optional<std::string> Read(const std::string& path);

/// Replaces the file in one step, readable by its owner only, and makes missing folders. After a kill or a full disk
/// the file holds its old content or the new. Returns once the bytes are on the disk; logs why when it fails.
bool Write(const std::string& path, std::string_view bytes);

bool Exists(const std::string& path);
/// True when the file is gone afterwards.
bool Remove(const std::string& path);
/// Makes the folder and its missing parents, for the owner only.
bool MakeFolder(const std::string& path);
/// Removes everything in the folder. Links are removed, never followed.
bool EmptyFolder(const std::string& path);
/// The sorted names of the files directly in the folder.
std::vector<std::string> List(const std::string& folder);

/// The packaged content: share/outpace, next to the folder of the running program.
std::string ContentFolder();

} // namespace Files
} // namespace Engine
