#include "garage/scene/RacerPictureFiles.h"

#include "BuildSettings.h"
#include "data/racers/RacerCustomData.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Folders.h"

#include <fmt/format.h>

#include <cstring>
#include <future>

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

/// The files being written, each by a thread of its own with its own copy of the bytes. Touched on the main thread; a
/// read waits for them all, and so does the end of the process.
struct PendingWrites {
    std::vector<std::future<void>> writes;

    void Add(std::string path, std::string bytes)
    {
        std::erase_if(writes, [](const std::future<void>& write) {
            return write.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
        });
        writes.push_back(std::async(std::launch::async,
                                    [path = std::move(path), bytes = std::move(bytes)] { Files::Write(path, bytes); }));
    }

    void AwaitAll()
    {
        for (std::future<void>& write : writes)
            write.wait();
        writes.clear();
    }
};

PendingWrites pending;

std::string SizeBytes(Vec2i size)
{
    const std::int32_t extent[] = {size.x, size.y};
    return {reinterpret_cast<const char*>(extent), sizeof extent};
}

} // namespace

std::optional<RacerPictureFiles::Packed> RacerPictureFiles::Read(int racerId, const RacerCustomData& custom, Vec2i size)
{
    pending.AwaitAll();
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

void RacerPictureFiles::Write(int racerId, const RacerCustomData& custom, Vec2i size, const Packed& pixels)
{
    const std::string_view pixelBytes = BytesOf(pixels);
    pending.Add(PathOf(racerId, size), std::string{Magic} + KeyDigest(racerId, custom, size) + SizeBytes(size) +
                                           Digest::Sha256(pixelBytes) + std::string{pixelBytes});
}

std::string RacerPictureFiles::PathOf(int racerId, Vec2i size)
{
    return fmt::format("{}/racers/{}x{}/{}", Folders::Current().cache, size.x, size.y, racerId);
}
