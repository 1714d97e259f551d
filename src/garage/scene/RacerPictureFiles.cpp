#include "garage/scene/RacerPictureFiles.h"

#include "BuildSettings.h"
#include "data/racers/RacerCustomData.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Folders.h"

#include <fmt/format.h>

#include <cstring>

namespace {

/// A file begins with this, the digest of its key, its size, and the digest of its pixels; then the pixels follow.
constexpr std::string_view Magic = "Outpace car picture 1\n";
constexpr std::size_t DigestBytes = 32;
constexpr std::size_t HeaderBytes = Magic.size() + DigestBytes + 2 * sizeof(std::int32_t) + DigestBytes;

std::string KeyDigest(int racerId, const RacerCustomData& custom, Vec2i size)
{
    std::string key =
        fmt::format("{} {} {} {} {}", racerId, size.x, size.y, BuildSettings::Version, Application::BuildId());
    for (int slot = 0; slot < RacerCustomData::WireSize; ++slot)
        key += fmt::format(" {}", custom.Get(static_cast<RacerCustomData::Slot>(slot)));
    return Digest::Sha256(key);
}

std::string_view BytesOf(const RacerPictureFiles::Packed& pixels)
{
    return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(std::uint16_t)};
}

std::string SizeBytes(Vec2i size)
{
    const std::int32_t extent[] = {size.x, size.y};
    return {reinterpret_cast<const char*>(extent), sizeof extent};
}

} // namespace

std::optional<RacerPictureFiles::Packed> RacerPictureFiles::Read(int racerId, const RacerCustomData& custom, Vec2i size)
{
    const std::optional<std::string> file = Files::Read(PathOf(racerId, size));
    const std::size_t pixelBytes = static_cast<std::size_t>(size.x) * size.y * sizeof(std::uint16_t);
    if (!file || file->size() != HeaderBytes + pixelBytes)
        return std::nullopt;
    const std::string_view bytes{*file};
    const std::string expected = std::string{Magic} + KeyDigest(racerId, custom, size) + SizeBytes(size);
    const std::string_view pixels = bytes.substr(HeaderBytes);
    if (bytes.substr(0, expected.size()) != expected ||
        bytes.substr(expected.size(), DigestBytes) != Digest::Sha256(pixels))
        return std::nullopt;
    Packed packed(pixelBytes / sizeof(std::uint16_t));
    std::memcpy(packed.data(), pixels.data(), pixelBytes);
    return packed;
}

bool RacerPictureFiles::Write(int racerId, const RacerCustomData& custom, Vec2i size, const Packed& pixels)
{
    const std::string_view pixelBytes = BytesOf(pixels);
    return Files::Write(PathOf(racerId, size), std::string{Magic} + KeyDigest(racerId, custom, size) + SizeBytes(size) +
                                                   Digest::Sha256(pixelBytes) + std::string{pixelBytes});
}

std::string RacerPictureFiles::PathOf(int racerId, Vec2i size)
{
    return fmt::format("{}/racers/{}x{}/{}", Folders::Current().cache, size.x, size.y, racerId);
}
