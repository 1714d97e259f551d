#pragma once

#include "engine/audio/output/AudioDecoder.h"
#include "engine/audio/output/Voice.h"

#include <vector>

inline namespace Engine {

/// A voice on an OpenAL source. It decodes its clip a piece a frame and stays some seconds ahead of what is heard, so
/// that starting a tune costs no frame and a slow frame interrupts no tune.
class DeviceVoice final : public Voice {
public:
    /// Null when there is no device, or it has no source left.
    static std::unique_ptr<Voice> Create(Shared<AudioClip> clip);

    DeviceVoice(unsigned source, Shared<AudioClip> clip);
    DeviceVoice(const DeviceVoice&) = delete;
    DeviceVoice& operator=(const DeviceVoice&) = delete;
    ~DeviceVoice() override;

    bool Update(const Settings& settings, float seconds) override;

private:
    int Query(int property) const;
    void Apply(const Settings& settings);
    void ReclaimPlayed();
    void QueuePiece(bool loop);
    std::size_t Decode(bool loop);

    unsigned source;
    Shared<AudioClip> clip;
    std::unique_ptr<AudioDecoder> decoder;
    std::vector<unsigned> buffers;
    std::vector<unsigned> idleBuffers;
    std::vector<std::int16_t> piece;
};

} // namespace Engine
