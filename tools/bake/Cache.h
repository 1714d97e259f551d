#pragma once

#include "bake/Workbench.h"

namespace Bake {

/// Finished jobs, kept by their key in a folder that several bakes may use at once. The folder can be deleted between
/// bakes. With no folder, nothing is kept.
class Cache {
public:
    explicit Cache(std::string folder) : folder(std::move(folder)) {}

    std::optional<Batch> Find(const std::string& key, const Workbench& bench) const;
    void Keep(const Batch& batch) const;

private:
    std::string folder;
};

} // namespace Bake
