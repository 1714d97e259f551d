#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

/// What the fuzzers share: a check that stops the run where it fails, and a way to make raw bytes say more.
namespace Fuzzing {

inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}

/// Random bytes seldom spell what a reader cares about, so each byte picks one of these pieces.
inline std::string Spell(std::string_view bytes, std::span<const std::string_view> pieces)
{
    std::string text;
    for (const char byte : bytes)
        text += pieces[static_cast<std::uint8_t>(byte) % pieces.size()];
    return text;
}

} // namespace Fuzzing
