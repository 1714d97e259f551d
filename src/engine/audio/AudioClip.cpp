/*
 * Finds a sound's encoded bytes by resource path and opens a decoder briefly to measure them, so
 * bytes that cannot be decoded fail here rather than on playing.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/output/AudioDecoder.h"

inline namespace Engine {
namespace {

Shared<AudioClip> LoadClip(const std::string& path)
{
    // The .ogg file wins when both exist.
    for (const char* extension : {".ogg", ".wav"})
        if (auto bytes = Resources::ReadFile(path + extension))
            return std::make_shared<AudioClip>(std::move(*bytes));
    return nullptr;
}

HALVIK_RESOURCE_LOADER(AudioClip, LoadClip)

} // namespace

AudioClip::AudioClip(std::string bytes) : bytes{std::move(bytes)}
{
    const AudioDecoder::Format format = OpenDecoder()->GetFormat();
    // Open refuses zero rates and frames: 22050 frames at 44100 give 0.5.
    length = static_cast<float>(format.frames) / static_cast<float>(format.sampleRate);
}

std::unique_ptr<AudioDecoder> AudioClip::OpenDecoder() const
{
    return AudioDecoder::Open(bytes);
}

} // namespace Engine
