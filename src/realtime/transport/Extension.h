#pragma once

#include <algorithm>
#include <vector>

namespace Halvik::Realtime::Internal::Extension {

/// Appends `item` unless an element satisfies `match`, and tells whether it did.
template <class T, class Match>
bool AddUnique(std::vector<T>& list, const T& item, const Match& match)
{
    if (std::ranges::any_of(list, match))
        return false;
    list.push_back(item);
    return true;
}

} // namespace Halvik::Realtime::Internal::Extension
