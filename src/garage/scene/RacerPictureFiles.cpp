#include "garage/scene/RacerPictureFiles.h"

#include "BuildSettings.h"
#include "data/racers/RacerCustomData.h"
#include "engine/assets/Resources.h"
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

/// The program and the content that it draws with; read once, as neither changes while it runs.
const std::string& BuildKey()
{
    static const std::string key =
        fmt::format("{} {} {}", BuildSettings::Version, Application::BuildId(), Resources::ContentStamp());
    return key;
}

std::string KeyDigest(int racerId, const RacerCustomData& custom, Vec2i size)
{
    std::string key = fmt::format("{} {} {} {}", racerId, size.x, size.y, BuildKey());
    for (int slot = 0; slot < RacerCustomData::WireSize; ++slot)
        key += fmt::format(" {}", custom.Get(static_cast<RacerCustomData::Slot>(slot)));
    return Digest::Sha256(key);
}

std::string_view BytesOf(const RacerPictureFiles::Packed& pixels)
{
    return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(std::uint16_t)};
}

/// The files being written, each by a thread of its own with its own copy of the bytes. Owned by the static interface
/// and touched on the main thread alone; a write leaves it once done, a read waits only for the write of its own file,
/// and the end of the process for them all.
struct PendingWrites {
    struct Write {
        std::string path;
        std::future<void> done;
    };
    std::vector<Write> writes;

    void Add(std::string path, std::string bytes)
    {
        std::erase_if(writes, [](const Write& write) {
            return write.done.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
        });
        std::future<void> done =
            std::async(std::launch::async, [path, bytes = std::move(bytes)] { Files::Write(path, bytes); });
        writes.push_back({std::move(path), std::move(done)});
    }

    void Await(const std::string& path)
    {
        std::erase_if(writes, [&](Write& write) {
            if (write.path != path)
                return false;
            write.done.wait();
            return true;
        });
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
    if (Folders::Current().cache.empty())
        return std::nullopt;
    const std::string path = PathOf(racerId, size);
    pending.Await(path);
    const std::optional<std::string> file = Files::Read(path);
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
    if (Folders::Current().cache.empty())
        return;
    const std::string_view pixelBytes = BytesOf(pixels);
    pending.Add(PathOf(racerId, size), std::string{Magic} + KeyDigest(racerId, custom, size) + SizeBytes(size) +
                                           Digest::Sha256(pixelBytes) + std::string{pixelBytes});
}

std::string RacerPictureFiles::PathOf(int racerId, Vec2i size)
{
    return fmt::format("{}/racers/{}x{}/{}", Folders::Current().cache, size.x, size.y, racerId);
}
