/*
 * Interns strings: equal texts share one index for as long as the program runs, so names compare
 * as numbers and an index leads back to its text.
 */
#include "engine/render/ShaderName.h"

#include <deque>
#include <unordered_map>

inline namespace Engine {
namespace {

struct NameTable {
    // A deque, because growing at its end leaves the strings in place, and the map's keys are
    // views into them.
    std::deque<std::string> spellings;
    std::unordered_map<std::string_view, int> indexes;

    int IndexOf(std::string_view text)
    {
        if (const auto found = indexes.find(text); found != indexes.end())
            return found->second;
        const int index = static_cast<int>(spellings.size());
        indexes.emplace(spellings.emplace_back(text), index);
        return index;
    }
};

/// Made on first use, because names are made during static initialisation.
NameTable& Names()
{
    static NameTable table;
    return table;
}

} // namespace

ShaderName::ShaderName(std::string_view text) : index{Names().IndexOf(text)} {}

const std::string& ShaderName::Spelling() const
{
    return Names().spellings[index];
}

} // namespace Engine
