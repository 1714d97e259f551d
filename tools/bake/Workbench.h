#pragma once

#include "bake/Record.h"

#include <mutex>
#include <optional>
#include <vector>

namespace Bake {

/// A job's results while they are still in memory.
struct Batch {
    Record record;
    std::map<std::string, std::string> files;
};

/// Does the reading and writing of one Job, and keeps its record. Safe for any thread.
class Workbench {
public:
    explicit Workbench(std::string contentFolder) : contentFolder(std::move(contentFolder)) {}

    std::string Locate(const std::string& path) const;
    std::optional<std::string> Read(const std::string& path);
    std::vector<std::string> List(const std::string& folder, const std::string& suffix);
    void Write(const std::string& path, std::string bytes);

    /// Whether everything that a recorded run looked at is still as it was.
    bool InputsHold(const Record& record) const;
    Batch Finish(std::string key);

private:
    std::string CurrentDigest(const Input& input) const;
    void Note(Input input, std::string digest);

    std::string contentFolder;
    std::mutex mutex;
    Batch batch;
};

} // namespace Bake
