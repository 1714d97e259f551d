#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

inline namespace Engine {

/// Reads a 16-bit WAV or an Ogg Vorbis file, mono or stereo, a piece at a time. The bytes must outlive the decoder.
class AudioDecoder {
public:
    struct Format {
        int channels = 0;
        int sampleRate = 0;
        std::int64_t frames = 0;
    };

    /// Throws std::runtime_error for a file of any other kind.
    static std::unique_ptr<AudioDecoder> Open(std::string_view bytes);
    virtual ~AudioDecoder() = default;

    const Format& GetFormat() const { return format; }
    /// Fills `samples` with interleaved frames and returns how many samples it wrote: fewer only at the end.
    virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
    virtual void Rewind() = 0;

protected:
    Format format;
};

} // namespace Engine
