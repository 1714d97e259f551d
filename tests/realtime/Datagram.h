#pragma once

#include "BuildSettings.h"

#include <cstdint>
#include <vector>

/// Spells out datagrams for tests, independently of the buffers under test.
namespace Datagram {

using Bytes = std::vector<uint8_t>;

/// An `int` stands for one byte; wider fields go through `Little`.
inline void Put(Bytes& out, int byte)
{
    out.push_back(static_cast<uint8_t>(byte));
}

inline void Put(Bytes& out, const Bytes& bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

template <class... Fields>
Bytes Of(const Fields&... fields)
{
    Bytes out;
    (Put(out, fields), ...);
    return out;
}

inline Bytes Little(int width, int64_t value)
{
    Bytes out;
    for (int byte = 0; byte < width; ++byte)
        out.push_back(static_cast<uint8_t>(value >> 8 * byte));
    return out;
}

inline Bytes Ints(std::initializer_list<int> values)
{
    Bytes out;
    for (const int value : values)
        Put(out, Little(4, value));
    return out;
}

inline Bytes Slice(const Bytes& bytes, size_t start, size_t count)
{
    return {bytes.begin() + start, bytes.begin() + start + count};
}

/// Followed by its integrity sum.
inline Bytes Signed(const Bytes& bytes)
{
    int64_t sum = 0;
    for (const int64_t byte : bytes)
        sum += byte * BuildSettings::IntegrityMultiplier + BuildSettings::IntegrityAddend;
    return Of(bytes, Little(4, sum));
}

} // namespace Datagram
