#pragma once

#include "engine/base/Maths.h"

#include <algorithm>

// Look-ups that accept any index. Both throw for an empty table.

/// An index beyond an end means that end.
auto& ClampedAt(auto& table, int index)
{
    return table.at(static_cast<std::size_t>(Clamp(index, 0, static_cast<int>(table.size()) - 1)));
}

/// The table repeats for ever.
auto& WrappedAt(auto& table, int index)
{
    return table.at(static_cast<unsigned>(index) % std::max<std::size_t>(table.size(), 1));
}
