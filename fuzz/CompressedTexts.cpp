// Other players' profiles arrive compressed, so any bytes must give a bounded text or the caller's fallback.
#include "core/helpers/Utilities.h"
#include "engine/base/Digest.h"
#include "engine/base/Log.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Halvik::Utilities;
    constexpr Log::Level Never{static_cast<int>(Log::Level::Error) + 1};
    Log::SetPrintLevel(Never);
    Log::SetStackTraceLevel(Never);
    const std::string bytes{data, data + size};

    const std::string compressed = CompressString(bytes);
    if (DecompressString(compressed, bytes + "?") != bytes)
        std::abort();

    // Random bytes hardly ever pass for a header, so the input also damages a good stream.
    std::string damaged = *Digest::FromBase64(compressed);
    if (size >= 2)
        damaged[data[0] % damaged.size()] = bytes[1];
    for (const std::string& text : {bytes, Digest::ToBase64(bytes), Digest::ToBase64(damaged)})
        if (DecompressString(text).size() > MaxCompressibleSize)
            std::abort();
    return 0;
}
