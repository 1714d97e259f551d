/*
 * Picks what a clip plays on: a device voice if one can be had, otherwise a silent one that only
 * counts time.
 */
#include "engine/audio/output/Voice.h"

#include "engine/audio/output/DeviceVoice.h"

inline namespace Engine {
namespace {

class SilentVoice final : public Voice {
public:
    explicit SilentVoice(float length) : length{length} {}

    bool Update(const Settings& settings, float seconds) override
    {
        // The first update counts no time, even when paused.
        if (std::exchange(hasBegun, true) && !settings.paused)
            time += seconds * settings.pitch;
        if (settings.loop)
            time = std::fmod(time, length);
        return time < length;
    }

private:
    float length;
    float time = 0;
    bool hasBegun = false;
};

} // namespace

std::unique_ptr<Voice> Voice::Create(Shared<AudioClip> clip)
{
    if (auto voice = DeviceVoice::Create(clip))
        return voice;
    return std::make_unique<SilentVoice>(clip->Length());
}

} // namespace Engine
