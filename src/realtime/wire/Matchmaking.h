#pragma once

#include <cstdint>
#include <string>

namespace Halvik::Realtime {

class BufferReader;
class BufferWriter;

/// The four values that a room is created with. What they mean is up to the game.
struct MatchmakingParams {
    int32_t a = 0, b = 0, c = 0, d = 0;

    bool operator==(const MatchmakingParams&) const = default;
    void WriteToBuffer(BufferWriter& buffer) const;
    void ReadFromBuffer(BufferReader& buffer);
    std::string ToString() const;
};

/// The values that a joiner accepts; both ends of each range are included.
struct MatchmakingRanges {
    int32_t aMin = 0, aMax = 0, bMin = 0, bMax = 0, cMin = 0, cMax = 0, dMin = 0, dMax = 0;

    bool Contains(const MatchmakingParams& values) const;
    void WriteToBuffer(BufferWriter& buffer) const;
    void ReadFromBuffer(BufferReader& buffer);
    std::string ToString() const;
};

} // namespace Halvik::Realtime
