/*
 * Decides which sources must be baked and keeps the output folder and the records in step with
 * them. Run pairs every source with its last record, refreshes the chosen ones in parallel, and
 * then, on one thread, looks for clashes, deletes leftovers and writes the index. Refresh settles
 * for the old record if it holds, then tries the cache, and runs the baker last. The steps after
 * the parallel loop need the complete new set of records, so they cannot move ahead of it.
 */
#include "bake/Oven.h"

#include "bake/Baker.h"
#include "bake/Disk.h"
#include "bake/ResourceIndex.h"
#include "engine/base/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace Bake {
namespace {

namespace fs = std::filesystem;

const std::string RecordSuffix = ".record";

bool IsSource(const std::string& path)
{
    // The slash in front lets one search cover the first name as well: "_parts/a.yaml" is left
    // out, while "Racers/my_car.yaml" is kept.
    const std::string rooted = '/' + path;
    return rooted.find("/_") == std::string::npos && rooted.find("/.") == std::string::npos;
}

} // namespace

bool Oven::Run(const std::string& filter)
{
    const Records before = LoadRecords();
    Records after;
    std::vector<std::string> chosen;
    for (const std::string& source : Sources()) {
        // Every source gets its entry before the threads start, so that each thread changes only
        // its own record and never the map. A source that is filtered out, or whose job fails,
        // keeps its old record, so its outputs do not count as leftovers.
        after[source] = before.contains(source) ? before.at(source) : Record();
        if (source.find(filter) != std::string::npos)
            chosen.push_back(source);
    }

    ParallelFor(chosen.size(), [&](size_t i) {
        try {
            Refresh(chosen[i], after.at(chosen[i]));
        } catch (const std::exception& error) {
            Report(chosen[i], error.what());
        }
    });

    const std::set<std::string> outputs = Outputs(after);
    RemoveLeftovers(before, after, outputs);
    WriteIndex(outputs);
    if (refreshed > 0)
        fmt::print("-- Baked {} of {} sources\n", refreshed.load(), after.size());
    return errors == 0;
}

std::vector<std::string> Oven::Sources() const
{
    std::vector<std::string> paths = ListFiles(folders.content, "", "");
    std::erase_if(paths, std::not_fn(IsSource));
    return paths;
}

std::string Oven::RecordFile(const std::string& source) const
{
    return fs::path(folders.records) / (source + RecordSuffix);
}

Oven::Records Oven::LoadRecords() const
{
    Records records;
    for (const std::string& file : ListFiles(folders.records, "", RecordSuffix)) {
        const std::string source = file.substr(0, file.size() - RecordSuffix.size());
        records[source] = Record::Parse(Files::Read(RecordFile(source)).value_or(""));
    }
    return records;
}

void Oven::Refresh(const std::string& source, Record& record)
{
    const Baker& baker = Baker::For(source);
    Workbench bench(folders.content);
    Job job(bench, source, baker.Suffix());
    // The path is part of the key because a job can name its outputs after it: two sources with
    // equal bytes must not share a result.
    const std::string key = Fingerprint(fmt::format("{}\n{}\n{}", baker.CodeDigest(), source, job.Read(source)));
    if (Holds(record, key, bench))
        return;

    std::optional<Batch> batch = cache.Find(key, bench);
    if (!batch) {
        baker.Run(job);
        batch = bench.Finish(key);
        cache.Keep(*batch);
    }
    Store(source, *batch);
    record = std::move(batch->record);
    ++refreshed;
}

bool Oven::Holds(const Record& record, const std::string& key, const Workbench& bench) const
{
    const auto exists = [&](const std::string& output) { return fs::exists(fs::path(folders.output) / output); };
    // The key is compared first, so the inputs are read again only when it matches. Outputs are
    // tested for presence, not for their bytes.
    return record.key == key && bench.InputsHold(record) && std::ranges::all_of(record.outputs, exists);
}

void Oven::Store(const std::string& source, const Batch& batch) const
{
    // The old record must not vouch for a mixture of old and new files if the bake is interrupted here.
    fs::remove(RecordFile(source));
    for (const auto& [path, bytes] : batch.files)
        WriteFile(fs::path(folders.output) / path, bytes);
    // Written last, so that a record on disk means that the files it names were written before it.
    WriteFile(RecordFile(source), batch.record.ToText());
}

std::set<std::string> Oven::Outputs(const Records& records)
{
    std::map<std::string, std::string> writers;
    std::set<std::string> outputs;
    for (const auto& [source, record] : records) {
        for (const std::string& output : record.outputs) {
            // The records are sorted by source, so the first source in that order counts as the
            // writer and later ones are reported.
            const auto [writer, isFirst] = writers.emplace(output, source);
            outputs.insert(output);
            if (isFirst)
                continue;
            Report(source, fmt::format("{} is also written by content/{}", output, writer->second));
            // Nobody knows whose bytes the file holds; without it, the job that keeps it will run again.
            fs::remove(fs::path(folders.output) / output);
        }
    }
    return outputs;
}

// Old outputs are compared with those of all sources, not just of their own, so a file that has
// passed from one source to another stays.
void Oven::RemoveLeftovers(const Records& before, const Records& after, const std::set<std::string>& outputs) const
{
    for (const auto& [source, record] : before) {
        for (const std::string& output : record.outputs)
            if (!outputs.contains(output))
                fs::remove(fs::path(folders.output) / output);
        if (!after.contains(source))
            fs::remove(RecordFile(source));
    }
}

void Oven::WriteIndex(const std::set<std::string>& outputs) const
{
    const std::string file = fs::path(folders.output) / ResourceIndexFile;
    const std::string index = MakeResourceIndex(outputs);
    // An equal index is left alone, which keeps its modification time; a missing one compares
    // unequal and is written.
    if (Files::Read(file) != index)
        WriteFile(file, index);
}

void Oven::Report(const std::string& source, std::string_view message)
{
    const std::string file = "content/" + source;
    // A message may already start with the source's path, which is then not printed twice. Jobs
    // report from several threads, hence the atomic count.
    fmt::print(stderr, "error: {}{}\n", message.starts_with(file) ? "" : file + ": ", message);
    ++errors;
}

} // namespace Bake
