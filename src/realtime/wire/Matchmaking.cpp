/*
 * Carries the four matchmaking values, and the ranges they are tested against, through a buffer as
 * bare 32-bit integers. Nothing on the wire names a field, so each write list and its read list
 * must keep the same order and change together.
 */
#include "realtime/wire/Matchmaking.h"

#include "realtime/wire/BufferReader.h"
#include "realtime/wire/BufferWriter.h"

#include <fmt/core.h>

namespace Halvik::Realtime {

void MatchmakingParams::WriteToBuffer(BufferWriter& buffer) const
{
    for (const int32_t value : {a, b, c, d})
        buffer.AppendInt(value);
}

void MatchmakingParams::ReadFromBuffer(BufferReader& buffer)
{
    for (int32_t* value : {&a, &b, &c, &d})
        *value = buffer.ReadInt();
}

std::string MatchmakingParams::ToString() const
{
    return fmt::format("{}|{}|{}|{}", a, b, c, d);
}

bool MatchmakingRanges::Contains(const MatchmakingParams& values) const
{
    const auto within = [](int32_t value, int32_t min, int32_t max) { return min <= value && value <= max; };
    // One value outside its range refuses the whole set. A range of 2 to 5 takes 2 and 5 but not
    // 6, an untouched range takes only 0, and one whose min exceeds its max takes nothing.
    return within(values.a, aMin, aMax) && within(values.b, bMin, bMax) && within(values.c, cMin, cMax) &&
           within(values.d, dMin, dMax);
}

void MatchmakingRanges::WriteToBuffer(BufferWriter& buffer) const
{
    for (const int32_t value : {aMin, aMax, bMin, bMax, cMin, cMax, dMin, dMax})
        buffer.AppendInt(value);
}

void MatchmakingRanges::ReadFromBuffer(BufferReader& buffer)
{
    for (int32_t* value : {&aMin, &aMax, &bMin, &bMax, &cMin, &cMax, &dMin, &dMax})
        *value = buffer.ReadInt();
}

std::string MatchmakingRanges::ToString() const
{
    return fmt::format("a[{},{}] b[{},{}] c[{},{}] d[{},{}]", aMin, aMax, bMin, bMax, cMin, cMax, dMin, dMax);
}

} // namespace Halvik::Realtime
