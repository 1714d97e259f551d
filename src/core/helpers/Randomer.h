#pragma once

#include <cstdint>

/// One step of a linear congruential generator, which keeps no state: the same seed always gives the same number.
namespace Halvik::Randomer {

/// 0 to 32767.
constexpr int Random(int seed)
{
    constexpr std::uint32_t Multiplier = 214013;
    constexpr std::uint32_t Increment = 2531011;
    return static_cast<int>((static_cast<std::uint32_t>(seed) * Multiplier + Increment) >> 16 & 0x7FFF);
}

/// Below range; 0 for an empty range.
constexpr int Random(int seed, int range)
{
    return range == 0 ? 0 : Random(seed) % range;
}

} // namespace Halvik::Randomer
