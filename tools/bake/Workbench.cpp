/*
 * Carries out one job's reads, listings and writes, and notes them in a batch that stays in
 * memory. Read and List store a digest of what they saw, and InputsHold computes such digests
 * afresh to tell whether a recorded run still holds. Finish moves the batch out without the lock,
 * so it must come after all other work of the job.
 */
#include "bake/Workbench.h"

#include "bake/Disk.h"
#include "engine/base/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace Bake {
namespace {

namespace fs = std::filesystem;

std::string DigestOf(const std::optional<std::string>& file)
{
    // No hex digest can equal "absent", so a file that was missing and appears later changes the
    // digest.
    return file ? Fingerprint(*file) : "absent";
}

std::string DigestOf(const std::vector<std::string>& listing)
{
    // Only the names count: adding or removing a file changes this digest, editing one does not.
    return Fingerprint(fmt::to_string(fmt::join(listing, "\n")));
}

} // namespace

std::string Workbench::Locate(const std::string& path) const
{
    // Joining an absolute path replaces the content folder, which is how system files are reached.
    return fs::path(contentFolder) / path;
}

std::optional<std::string> Workbench::Read(const std::string& path)
{
    std::optional<std::string> bytes = Files::Read(Locate(path));
    Note({Input::Kind::File, path}, DigestOf(bytes));
    return bytes;
}

std::vector<std::string> Workbench::List(const std::string& folder, const std::string& suffix)
{
    std::vector<std::string> paths = ListFiles(contentFolder, folder, suffix);
    Note({Input::Kind::Listing, folder, suffix}, DigestOf(paths));
    return paths;
}

void Workbench::Write(const std::string& path, std::string bytes)
{
    const fs::path normal = fs::path(path).lexically_normal();
    // The test needs the normal form, in which "a/../../b" has become "../b" and is refused.
    if (!normal.has_filename() || normal.is_absolute() || *normal.begin() == "..")
        throw std::runtime_error(fmt::format("\"{}\" is not a file of the baked folder", path));

    const std::scoped_lock lock(mutex);
    if (!batch.record.outputs.insert(normal).second)
        throw std::runtime_error(fmt::format("\"{}\" is written twice", path));
    batch.files[normal] = std::move(bytes);
}

bool Workbench::InputsHold(const Record& record) const
{
    return std::ranges::all_of(record.inputs,
                               [&](const auto& seen) { return CurrentDigest(seen.first) == seen.second; });
}

Batch Workbench::Finish(std::string key)
{
    batch.record.key = std::move(key);
    return std::move(batch);
}

// Reads without Note, so that checking an old record adds nothing to the inputs of the current
// job.
std::string Workbench::CurrentDigest(const Input& input) const
{
    if (input.kind == Input::Kind::Listing)
        return DigestOf(ListFiles(contentFolder, input.path, input.suffix));
    return DigestOf(Files::Read(Locate(input.path)));
}

void Workbench::Note(Input input, std::string digest)
{
    const std::scoped_lock lock(mutex);
    // A repeated read keeps the first digest. If the file changed in between, the record will not
    // hold next time.
    batch.record.inputs.emplace(std::move(input), std::move(digest));
}

} // namespace Bake
