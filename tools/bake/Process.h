#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Runs a program from the search path, with no shell, and returns what it printed for `input`. Throws what it
/// complained of when it fails.
std::string RunFilter(std::vector<std::string> command, std::string_view input);

} // namespace Bake
