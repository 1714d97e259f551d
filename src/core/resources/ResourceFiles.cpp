/*
 * Searches the index with one shared predicate, which joins the folder test with the caller's
 * optional match.
 */
#include "core/resources/ResourceFiles.h"

#include "core/helpers/CoreEx.h"

namespace Halvik {
namespace {

bool IsSimilarPath(const std::string& folder, const std::string& wanted, bool subfolders)
{
    // With sub-folders, "cars/" also finds "Cars/Red/".
    return subfolders ? Text::ToLower(folder).starts_with(Text::ToLower(wanted)) : folder == wanted;
}

// The predicate owns the prepared folder but only refers to the match, so it must not outlive the
// caller's argument.
auto Fitting(std::string_view dire, bool subfolders, const ResourceFiles::Match& match)
{
    return [wanted = CoreEx::PreparePath(dire, true), subfolders, &match](const ResourceFiles::File& file) {
        return IsSimilarPath(file.dire, wanted, subfolders) && (!match || match(file));
    };
}

} // namespace

HALVIK_REGISTER(ResourceFiles)

const ResourceFiles::File* ResourceFiles::Find(std::string_view dire, bool subfolders, const Match& match)
{
    const std::vector<File>& index = Instance().files;
    const auto found = std::ranges::find_if(index, Fitting(dire, subfolders, match));
    // Points into the index itself, not to a copy.
    return found == index.end() ? nullptr : &*found;
}

std::vector<ResourceFiles::File> ResourceFiles::FindAll(std::string_view dire, bool subfolders, const Match& match)
{
    std::vector<File> found;
    std::ranges::copy_if(Instance().files, std::back_inserter(found), Fitting(dire, subfolders, match));
    // Files without an id count as -1 and so come before those with ids from 0 up.
    std::ranges::stable_sort(found, {}, &File::Id);
    return found;
}

ResourceFiles::Match ResourceFiles::HasAnyTag(std::string_view includes)
{
    // Empty words are dropped, so doubled blanks do no harm and a blank text fits no file.
    return [words = Text::Split(includes, ' ', Text::Empty::Drop)](const File& file) {
        return std::ranges::find_first_of(file.tags, words) != file.tags.end();
    };
}

} // namespace Halvik
