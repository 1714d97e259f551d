#pragma once

#include <optional>
#include <string>
#include <string_view>

inline namespace Engine {

/// A second copy of a file whose loss would cost the player: the bytes behind a digest of them, so that a copy that
/// was emptied, cut short or changed is known as damaged. Usable from any thread.
namespace CheckedCopy {

/// Where the copy of that file lies: beside it.
std::string PathFor(const std::string& file);
/// Replaces the copy in one step, as `Files::Write` does.
bool Write(const std::string& path, std::string_view bytes);
/// The bytes of a copy whose digest holds; nothing when it is missing or damaged.
std::optional<std::string> Read(const std::string& path);

} // namespace CheckedCopy
} // namespace Engine
