/*
 * Decodes sound files held in memory into interleaved 16-bit samples. Open picks the decoder by
 * the first four bytes, the decoder's constructor reads the headers and fills in the format, and
 * Open checks that format before handing the decoder out. Both decoders view the caller's bytes
 * without copying them and keep their own place, so each Read carries on where the last one
 * stopped.
 */
#include "engine/audio/output/AudioDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

inline namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "Samples are used as the files store them");

constexpr int SampleBytes = sizeof(std::int16_t);

template <class Integer>
Integer NumberAt(std::string_view bytes, std::size_t offset)
{
    if (offset + sizeof(Integer) > bytes.size())
        throw std::runtime_error("the WAV file is cut short");
    Integer number{};
    // Copied rather than cast, as the offset need not be aligned for the type.
    std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

/// The content of the first RIFF chunk of that name, or as much of it as the file holds.
std::string_view FindChunk(std::string_view file, std::string_view name)
{
    constexpr std::size_t FileHeader = 12;
    constexpr std::size_t ChunkHeader = 8;
    // The loop needs no end test: each turn moves on by at least 8 bytes, so a missing chunk ends
    // in NumberAt throwing.
    for (std::size_t at = FileHeader;;) {
        const std::size_t size = NumberAt<std::uint32_t>(file, at + name.size());
        if (file.substr(at).starts_with(name))
            return file.substr(at + ChunkHeader, size);
        // Chunks are padded to an even size: after one of 5 bytes at 12, the next starts at 12 + 8
        // + 5 + 1 = 26.
        at += ChunkHeader + size + size % 2;
    }
}

class WavDecoder final : public AudioDecoder {
public:
    explicit WavDecoder(std::string_view bytes) : data{FindChunk(bytes, "data")}
    {
        enum Offset { Encoding = 0, Channels = 2, Rate = 4, Bits = 14 };
        constexpr int Pcm = 1;
        const std::string_view header = FindChunk(bytes, "fmt ");
        if (NumberAt<std::uint16_t>(header, Encoding) != Pcm ||
            NumberAt<std::uint16_t>(header, Bits) != SampleBytes * 8)
            throw std::runtime_error("a WAV file must hold 16-bit samples");
        format.channels = NumberAt<std::uint16_t>(header, Channels);
        format.sampleRate = NumberAt<std::int32_t>(header, Rate);
        // A file may claim 0 channels, which Open refuses only later; until then this keeps the
        // division from failing.
        const int frameBytes = SampleBytes * std::max(format.channels, 1);
        format.frames = std::ssize(data) / frameBytes;
        // Drops an incomplete last frame: 10 bytes of 16-bit stereo keep 8, which is two frames.
        unread = data = data.substr(0, format.frames * frameBytes);
    }

    std::size_t Read(std::span<std::int16_t> samples) override
    {
        // Copies no more than is left, so at the end the count is 0.
        const std::size_t count = unread.copy(reinterpret_cast<char*>(samples.data()), samples.size_bytes());
        unread.remove_prefix(count);
        return count / SampleBytes;
    }

    void Rewind() override { unread = data; }

private:
    std::string_view data;
    std::string_view unread;
};

class VorbisDecoder final : public AudioDecoder {
public:
    explicit VorbisDecoder(std::string_view bytes) : bytes{bytes}
    {
        // The callbacks run during this call and use bytes and position, which are set by now.
        // There is no close callback, as the bytes belong to the caller.
        if (ov_open_callbacks(this, &file, nullptr, 0, {ReadBytes, Seek, nullptr, Tell}) != 0)
            throw std::runtime_error("the sound is neither WAV nor Ogg Vorbis");
        const vorbis_info& info = *ov_info(&file, 0);
        format = {info.channels, static_cast<int>(info.rate), ov_pcm_total(&file, -1)};
    }

    // The open file holds a pointer to this object and memory that ov_clear frees, so a copy would
    // share both.
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;
    ~VorbisDecoder() override { ov_clear(&file); }

    std::size_t Read(std::span<std::int16_t> samples) override
    {
        std::span<std::int16_t> empty = samples;
        // One ov_read may give far less than was asked for, so it is repeated until the span is
        // full or nothing more comes.
        while (!empty.empty()) {
            const long count =
                ov_read(&file, reinterpret_cast<char*>(empty.data()), static_cast<int>(empty.size_bytes()),
                        /*bigendianp=*/0, SampleBytes, /*sgned=*/1, nullptr);
            if (count <= 0)
                break;
            empty = empty.subspan(count / SampleBytes);
        }
        return samples.size() - empty.size();
    }

    void Rewind() override { ov_pcm_seek(&file, 0); }

private:
    static VorbisDecoder& Self(void* self) { return *static_cast<VorbisDecoder*>(self); }

    static std::size_t ReadBytes(void* into, std::size_t size, std::size_t count, void* self)
    {
        const std::size_t copied = Self(self).bytes.copy(static_cast<char*>(into), size * count, Self(self).position);
        Self(self).position += static_cast<long>(copied);
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int whence)
    {
        const long end = std::ssize(Self(self).bytes);
        const long target = offset + (whence == SEEK_SET ? 0 : whence == SEEK_END ? end : Self(self).position);
        // Keeps position within the bytes, as copy in ReadBytes throws beyond their end. In 1000
        // bytes, -100 from SEEK_END gives 900, while 1001 from SEEK_SET is refused and moves
        // nothing.
        if (target < 0 || target > end)
            return -1;
        Self(self).position = target;
        return 0;
    }

    static long Tell(void* self) { return Self(self).position; }

    std::string_view bytes;
    long position = 0;
    OggVorbis_File file{};
};

} // namespace

std::unique_ptr<AudioDecoder> AudioDecoder::Open(std::string_view bytes)
{
    std::unique_ptr<AudioDecoder> decoder;
    if (bytes.starts_with("RIFF"))
        decoder = std::make_unique<WavDecoder>(bytes);
    else
        decoder = std::make_unique<VorbisDecoder>(bytes);
    const Format& format = decoder->format;
    if (format.channels < 1 || format.channels > 2 || format.sampleRate <= 0 || format.frames <= 0)
        throw std::runtime_error("a sound must be mono or stereo, and not empty");
    return decoder;
}

} // namespace Engine
