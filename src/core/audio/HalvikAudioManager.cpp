/*
 * Gives each piece of music a source of its own, so that the old one can fade away while the new
 * one fades in. PlayMusic hands the old source to a FadeAway task, which destroys it at the end,
 * and puts the new one in current. FadeIn and the volume setter work on current, and both take the
 * stored setting into account through FullVolume.
 */
#include "core/audio/HalvikAudioManager.h"

#include "core/helpers/CoreEx.h"
#include "engine/audio/AudioListener.h"
#include "engine/device/Preferences.h"

namespace Halvik {
namespace {

constexpr std::string_view MusicVolumeKey = "GameSettings.MusicVolume";
constexpr std::string_view SoundVolumeKey = "GameSettings.SoundVolume";
constexpr int Loudest = 100;

Task FadeAway(Ref<AudioSource> source, float duration)
{
    // Starts from the volume reached so far, so a source caught halfway through its fade-in
    // doesn't jump. From 0.6, one second into a fade of four, it is at 0.45.
    const float initial = source->Volume();
    for (float time = 0; time < duration; time += Time::Delta()) {
        source->SetVolume(initial * (1 - time / duration));
        co_await NextFrame();
    }
    Destroy(*source);
}

} // namespace

HALVIK_REGISTER_AS("HalvikAudioManager", AudioManager)

int AudioManager::MusicVolume()
{
    return Preferences::GetInt(MusicVolumeKey, Loudest);
}

void AudioManager::SetMusicVolume(int value)
{
    Preferences::SetInt(MusicVolumeKey, Clamp(value, 0, Loudest));
    if (current.source)
        current.source->SetVolume(FullVolume());
}

int AudioManager::SoundVolume()
{
    return Preferences::GetInt(SoundVolumeKey, Loudest);
}

void AudioManager::SetSoundVolume(int value)
{
    Preferences::SetInt(SoundVolumeKey, Clamp(value, 0, Loudest));
    // The cast keeps the division from being a whole-number one, which would turn 50 out of 100
    // into 0 instead of 0.5.
    AudioListener::SetVolume(static_cast<float>(SoundVolume()) / Loudest);
}

void AudioManager::PlayMusic(int index, float volume, float fadeInTime, float fadeOutTime)
{
    if (musics.empty())
        return;
    // Fade-outs run on, or the sources that they are removing would play for ever.
    Tasks::Stop(fadeIn);
    if (current.source)
        StartTask(FadeAway(current.source, fadeOutTime));

    current = {volume, Owner().AddComponent<AudioSource>()};
    current.source->SetClip(musics[ClampIndex(index)]);
    current.source->SetLoop(true);
    current.source->SetIgnoreListenerVolume(true);
    current.source->Play();
    // The id is kept so that the next change can stop this task, which drives whichever source is
    // current and would otherwise disturb the new one.
    fadeIn = StartTask(FadeIn(fadeInTime));
}

void AudioManager::PlayRandom(int fromIndex, int toIndex, float volume, float fadeInTime, float fadeOutTime)
{
    const int first = ClampIndex(fromIndex);
    const int last = ClampIndex(toIndex);
    int index = 0;
    // From 1 to 3 with 2 drawn last, it draws until it gets 1 or 3. When both ends are the same
    // clip a repeat is accepted, or the loop would not end.
    do
        index = Random::Shared().Int(first, last + 1);
    while (index == lastRandomIndex && first < last);
    lastRandomIndex = index;
    PlayMusic(index, volume, fadeInTime, fadeOutTime);
}

int AudioManager::ClampIndex(int index) const
{
    return Clamp(index, 0, CoreEx::LastIndex(musics));
}

float AudioManager::FullVolume() const
{
    // A clip volume of 0.8 with the setting at 50 gives 0.4.
    return current.initVolume * static_cast<float>(MusicVolume()) / Loudest;
}

Task AudioManager::FadeIn(float duration)
{
    for (float time = 0; time < duration; time += Time::Delta()) {
        current.source->SetVolume(FullVolume() * time / duration);
        co_await NextFrame();
    }
    // The loop stops short of the full volume, and a duration of zero skips it, so the final value
    // is set here.
    current.source->SetVolume(FullVolume());
}

} // namespace Halvik
