#pragma once

#include "bake/Cache.h"

#include <atomic>

namespace Bake {

/// Brings the baked folder up to date with the sources: runs the jobs whose records no longer hold, removes what no
/// job writes any more, and writes the resource index. When nothing has changed it touches no file.
class Oven {
public:
    struct Folders {
        std::string content;
        std::string output;
        std::string records;
        /// May be empty.
        std::string cache;
    };

    explicit Oven(Folders folders) : folders(std::move(folders)), cache(this->folders.cache) {}

    /// Bakes the sources whose path contains `filter`. Prints every job's error, and returns whether there was none.
    bool Run(const std::string& filter);

private:
    using Records = std::map<std::string, Record>;

    std::vector<std::string> Sources() const;
    std::string RecordFile(const std::string& source) const;
    Records LoadRecords() const;
    void Refresh(const std::string& source, Record& record);
    bool Holds(const Record& record, const std::string& key, const Workbench& bench) const;
    void Store(const std::string& source, const Batch& batch) const;
    std::set<std::string> Outputs(const Records& records);
    void RemoveLeftovers(const Records& before, const Records& after, const std::set<std::string>& outputs) const;
    void WriteIndex(const std::set<std::string>& outputs) const;
    void Report(const std::string& source, std::string_view message);

    Folders folders;
    Cache cache;
    std::atomic<int> refreshed = 0;
    std::atomic<int> errors = 0;
};

} // namespace Bake
