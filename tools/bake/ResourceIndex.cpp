/*
 * Builds the index text from the names of the baked files: MakeResourceIndex cuts off extensions
 * and merges equal paths, and Entry splits each name into ids and tags.
 */
#include "bake/ResourceIndex.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <sstream>
#include <vector>

namespace Bake {
namespace {

size_t NameStart(const std::string& path)
{
    return path.rfind('/') + 1;
}

std::string Entry(const std::string& path)
{
    const std::string name = path.substr(NameStart(path));
    std::vector<int> ids;
    std::vector<std::string> tags;
    std::istringstream words(name);
    for (std::string word; std::getline(words, word, '_');) {
        int id = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), id);
        // A word is an id only when from_chars uses all of it: "100_big_3d" gives the id 100 and
        // the tags "big" and "3d". A number too large for an int becomes a tag as well.
        if (error == std::errc() && end == word.data() + word.size())
            ids.push_back(id);
        else if (!word.empty())
            tags.push_back(word);
    }
    // A range of texts is formatted quoted and escaped, as JSON wants it.
    return fmt::format(R"({{"path":{:?},"dire":{:?},"name":{:?},"tags":{},"ids":{}}})", path,
                       path.substr(0, NameStart(path)), name, tags, ids);
}

} // namespace

std::string MakeResourceIndex(const std::set<std::string>& files)
{
    std::set<std::string> paths;
    // The search for the dot starts at the name, so dots in folders stay. "Racers/100.car.json"
    // and "Racers/100.png" both become "Racers/100" and share one entry.
    for (const std::string& file : files)
        paths.insert(file.substr(0, file.find('.', NameStart(file))));

    std::vector<std::string> entries;
    for (const std::string& path : paths)
        entries.push_back(Entry(path));
    return fmt::format("{{\"type\":\"ResourceFiles\",\"justFilesWithId\":false,\"files\":[\n{}\n]}}\n",
                       fmt::join(entries, ",\n"));
}

} // namespace Bake
