#pragma once

#include "engine/base/Object.h"

inline namespace Engine {

class AudioDecoder;

/// A ".wav" or ".ogg" resource. It stays encoded in memory and is decoded while it plays, so loading even a tune is
/// cheap.
class AudioClip final : public Asset {
public:
    /// Throws unless the bytes are a 16-bit WAV or an Ogg Vorbis file, mono or stereo.
    explicit AudioClip(std::string bytes);

    /// In seconds, at pitch 1.
    float Length() const { return length; }
    /// The clip must outlive the decoder.
    std::unique_ptr<AudioDecoder> OpenDecoder() const;

private:
    std::string bytes;
    float length = 0;
};

} // namespace Engine
