#pragma once

#include <set>
#include <string>

namespace Bake {

inline constexpr const char* ResourceIndexFile = "Configs/ResourceFiles.asset.yaml";

/// The text of the resource index for the given baked files: one entry a resource path, in the order of the paths.
/// A name is cut at its underscores; the numbers become the entry's ids and the other words its tags.
std::string MakeResourceIndex(const std::set<std::string>& files);

} // namespace Bake
