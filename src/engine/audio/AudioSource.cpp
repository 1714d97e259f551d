/*
 * Turns a source's fields into settings for its voices. Play and PlayOneShot only create voices;
 * LateUpdate then hands each one the current settings and drops it once its Update returns false,
 * which is what IsPlaying goes by. The clip has a single voice, replaced by each Play, while
 * one-shots pile up beside it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"

inline namespace Engine {
namespace {

constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 4;

} // namespace

HALVIK_REGISTER(AudioSource)

void AudioSource::Play()
{
    if (clip && IsActiveAndEnabled())
        voice = Voice::Create(clip);
}

void AudioSource::PlayOneShot(Shared<AudioClip> shot)
{
    if (shot && IsActiveAndEnabled())
        oneShots.push_back(Voice::Create(std::move(shot)));
}

void AudioSource::Stop()
{
    voice.reset();
    oneShots.clear();
}

bool AudioSource::IsPlaying() const
{
    return voice || !oneShots.empty();
}

void AudioSource::SetClip(Shared<AudioClip> value)
{
    // Setting the same clip again leaves it playing.
    if (value != clip)
        voice.reset();
    clip = std::move(value);
}

void AudioSource::OnEnable()
{
    if (playOnAwake)
        Play();
}

void AudioSource::LateUpdate()
{
    const auto advance = [this](Voice& playing, bool loops) {
        return playing.Update(Settings(loops), Time::UnscaledDelta());
    };
    if (voice && !advance(*voice, loop))
        voice.reset();
    // One-shots ignore the loop field, or they would not end.
    std::erase_if(oneShots, [&](const auto& shot) { return !advance(*shot, false); });
}

Voice::Settings AudioSource::Settings(bool loops) const
{
    Voice::Settings settings{.gain = mute ? 0 : volume * (ignoreListenerVolume ? 1 : AudioListener::Volume()),
                             .pitch = Clamp(pitch, LowestPitch, HighestPitch),
                             .loop = loops,
                             .paused = !ignoreListenerPause && AudioListener::IsPaused()};
    if (spatialBlend > 0) {
        const Vec3 offset = AudioListener::Locate(Owner().Position());
        const float distance = glm::length(offset);
        // With minDistance 1, a sound 4 m away gets a factor of 0.25 at blend 1 and 0.625 at blend
        // 0.5.
        settings.gain *= Lerp(1.0f, distance > minDistance ? minDistance / distance : 1, spatialBlend);
        settings.position = offset * spatialBlend;
        settings.radius = minDistance;
    }
    return settings;
}

} // namespace Engine
