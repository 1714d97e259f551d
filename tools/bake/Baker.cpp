/*
 * Collects the Baker constants as they are constructed, then finds the one for a source and the
 * digest of its code folder.
 */
#include "bake/Baker.h"

#include <map>

namespace Bake {
namespace {

std::vector<const Baker*>& Bakers()
{
    // Built on first use, because constants in other source files may be constructed before this
    // file's own.
    static std::vector<const Baker*> bakers;
    return bakers;
}

/// "car" for ".../tools/bake/car/body/Loft.cpp", and "bake" for a file of tools/bake itself.
std::string FolderOf(std::string_view file)
{
    constexpr std::string_view Root = "bake/";
    file.remove_prefix(file.rfind(Root) + Root.size());
    if (file.starts_with("./"))
        file.remove_prefix(2);
    const size_t slash = file.find('/');
    return slash == std::string_view::npos ? "bake" : std::string(file.substr(0, slash));
}

const Baker CopyBaker{"", [](Job& job) { job.Write(job.Source(), job.Read(job.Source())); }};

} // namespace

// The default location is taken where the constant is defined, so folder names that file's folder.
Baker::Baker(std::string_view suffix, Function bake, std::source_location where)
    : suffix(suffix), bake(bake), folder(FolderOf(where.file_name()))
{
    Bakers().push_back(this);
}

const Baker& Baker::For(std::string_view source)
{
    const Baker* best = &CopyBaker;
    // With equal suffixes the baker registered first wins.
    for (const Baker* baker : Bakers())
        if (source.ends_with(baker->suffix) && baker->suffix.size() > best->suffix.size())
            best = baker;
    return *best;
}

std::string_view Baker::CodeDigest() const
{
    static const std::map<std::string_view, std::string_view> digests{
#include "CodeDigests.inc"
    };
    // Throws std::out_of_range when the folder has no digest.
    return digests.at(folder);
}

} // namespace Bake
