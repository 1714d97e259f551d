/*
 * Stores finished batches in folders named by key and then by the fingerprint of the record. One
 * key can have several entries, because the inputs that a job read besides its source may differ
 * between bakes. Find tries the entries of a key until Load accepts one, and Keep adds an entry.
 */
#include "bake/Cache.h"

#include "bake/Disk.h"
#include "engine/base/Files.h"

#include <unistd.h>

#include <filesystem>

namespace Bake {
namespace {

namespace fs = std::filesystem;

std::optional<Batch> Load(const fs::path& entry, const Workbench& bench)
{
    // A missing or cut-off record parses to an empty key, so it counts as no entry.
    Batch batch{.record = Record::Parse(Files::Read(entry / "record").value_or(""))};
    if (batch.record.key.empty() || !bench.InputsHold(batch.record))
        return std::nullopt;
    for (const std::string& output : batch.record.outputs) {
        std::optional<std::string> bytes = Files::Read(entry / "files" / output);
        if (!bytes)
            return std::nullopt;
        batch.files[output] = std::move(*bytes);
    }
    return batch;
}

} // namespace

std::optional<Batch> Cache::Find(const std::string& key, const Workbench& bench) const
{
    if (folder.empty())
        return std::nullopt;
    std::error_code absent;
    // With the error code, a key that has no folder yet gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(folder) / key, absent))
        if (std::optional<Batch> batch = Load(entry, bench))
            return batch;
    return std::nullopt;
}

void Cache::Keep(const Batch& batch) const
{
    if (folder.empty())
        return;
    // An entry is made aside and renamed, so that another bake sees all of it or none.
    const std::string record = batch.record.ToText();
    const fs::path draft = fs::path(folder) / (batch.record.key + '.' + std::to_string(getpid()));
    const fs::path entry = fs::path(folder) / batch.record.key / Fingerprint(record);
    std::error_code alreadyKept;
    WriteFile(draft / "record", record);
    for (const auto& [path, bytes] : batch.files)
        WriteFile(draft / "files" / path, bytes);
    fs::create_directories(entry.parent_path());
    // This fails when the same record was kept before, since its folder is not empty; the error is
    // dropped and the draft removed.
    fs::rename(draft, entry, alreadyKept);
    fs::remove_all(draft);
}

} // namespace Bake
