/*
 * Keeps the two volumes in the preferences and drives one music source, one effects source and the
 * listener. To change the music it fades out the old clip, and the callback at the end of that
 * fade starts the new one and fades it in. The fades are tasks that run frame by frame and agree
 * through isFadingOut and fadeOutCounter. The static operations reach the manager through the
 * instance that OnCreate sets.
 */
#include "core/audio/AudioManager.h"

#include "core/helpers/CoreEx.h"
#include "engine/audio/AudioListener.h"
#include "engine/device/Preferences.h"

namespace {

constexpr std::string_view MusicVolumeKey = "AudioManager.MusicVolume";
constexpr std::string_view FxVolumeKey = "AudioManager.FxVolume";
constexpr float DefaultMusicVolume = 1;
constexpr float DefaultFxVolume = 0.5f;

Ref<AudioManager> instance;
/// Apart from the shared generator, so that sounds never change the course of the game.
Random clipPicker;

} // namespace

HALVIK_REGISTER(AudioManager)

float AudioManager::MusicVolume()
{
    // Limited on reading, because the setter stores the value as it was given.
    return Clamp01(Preferences::GetFloat(MusicVolumeKey, DefaultMusicVolume));
}

void AudioManager::SetMusicVolume(float value)
{
    Preferences::SetFloat(MusicVolumeKey, value);
    if (instance)
        instance->musicAudioSource->SetVolume(value);
}

float AudioManager::FxVolume()
{
    return Clamp01(Preferences::GetFloat(FxVolumeKey, DefaultFxVolume));
}

void AudioManager::SetFxVolume(float value)
{
    Preferences::SetFloat(FxVolumeKey, value);
    AudioListener::SetVolume(value);
}

void AudioManager::SetMusicEnable(bool value)
{
    if (instance)
        instance->musicAudioSource->SetMute(!value);
}

void AudioManager::SetFxEnable(bool value)
{
    AudioListener::SetVolume(value ? FxVolume() : 0);
}

void AudioManager::PlaySceneMusic(int sceneIndex, float fadeDuration)
{
    if (!instance)
        return;
    const auto& lists = instance->myMusicClipDatasArr;
    if (!CoreEx::Between(sceneIndex, 0, CoreEx::LastIndex(lists)) || lists[sceneIndex].MusicClipsArr.empty()) {
        Log::Error("[AudioManager] there is no music for scene {}", sceneIndex);
        return;
    }

    // A fade of 3 seconds gives 1.5 to the old clip and 1.5 to the new one. The clip is drawn now,
    // not when the fade-out ends.
    const float half = fadeDuration / 2;
    const Action begin = [clip = CoreEx::RandomOne(lists[sceneIndex].MusicClipsArr, clipPicker), half,
                          manager = instance] { manager->BeginMusic(clip, half); };
    // A fade-out that is still running would otherwise bring back the music that was asked for before.
    if (instance->musicAudioSource->IsPlaying() || instance->isFadingOut)
        instance->StopMusic(half, begin);
    else
        begin();
}

void AudioManager::PlaySound(const Shared<AudioClip>& clip, float pitch, float volume)
{
    if (!clip || !instance)
        return;
    instance->soundSource->PlayOneShot(clip);
    instance->soundSource->SetPitch(pitch);
    instance->soundSource->SetVolume(volume);
}

void AudioManager::PlaySound(std::span<const Shared<AudioClip>> clips, float pitch, float volume)
{
    PlaySound(CoreEx::RandomOne(clips, clipPicker), pitch, volume);
}

void AudioManager::StopMusic(float fadeDuration, Action onStopFinish)
{
    StartTask(FadeOut(fadeDuration, std::move(onStopFinish)));
}

void AudioManager::MuteMusicForDuration(float pauseDuration, float fadeOutDuration, float fadeInDuration)
{
    StopMusic(fadeOutDuration);
    // The wait is counted from the start of the fade-out, not from its end. The source is turned
    // down but not stopped.
    DelayCall(pauseDuration, [this, fadeInDuration] { StartTask(FadeIn(fadeInDuration)); });
}

void AudioManager::OnCreate()
{
    instance = this;
    musicAudioSource->SetIgnoreListenerPause(true);
    // The listener's volume belongs to the effects, so without this, muting them would silence the
    // music too.
    musicAudioSource->SetIgnoreListenerVolume(true);
    musicAudioSource->SetVolume(MusicVolume());
    AudioListener::SetVolume(FxVolume());
    soundSource = Owner().AddComponent<AudioSource>();
    clipPicker.Seed(static_cast<std::int32_t>(Time::UtcMilliseconds()));
}

void AudioManager::BeginMusic(Shared<AudioClip> clip, float fadeDuration)
{
    musicAudioSource->SetClip(std::move(clip));
    musicAudioSource->Play();
    // The fade climbs from the volume the source already has, which is zero after a finished
    // fade-out.
    StartTask(FadeIn(fadeDuration));
}

Task AudioManager::FadeOut(float duration, Action onFinish)
{
    // Raising the flag ends a running fade-in at its next check, so the two don't pull the volume
    // in opposite directions.
    isFadingOut = true;
    // If turn 1 is still fading when another fade-out starts, the counter becomes 2. Turn 1 then
    // leaves its loop and neither clears the flag nor calls back; both are left to turn 2.
    const int turn = ++fadeOutCounter;
    // Only the latest fade-out acts: an older one that went on would fight the fade-in that follows.
    while (turn == fadeOutCounter && musicAudioSource->Volume() > 0) {
        FadeTowards(0, duration);
        co_await NextFrame();
    }
    if (turn == fadeOutCounter) {
        // Cleared before the callback, which may start a fade-in; that would end at once if the
        // flag were still set.
        isFadingOut = false;
        CoreEx::SafeInvoke(onFinish);
    }
}

Task AudioManager::FadeIn(float duration)
{
    // The volume setting is read again on every frame, so a change made during the fade moves its
    // goal.
    while (!isFadingOut && musicAudioSource->Volume() < MusicVolume()) {
        FadeTowards(MusicVolume(), duration);
        co_await NextFrame();
    }
}

void AudioManager::FadeTowards(float volume, float duration)
{
    // The step is a share of the full volume: at 0.8, a fade of 2 seconds and a frame of 0.02
    // seconds move it by 0.008. Without a duration the step of 1 covers the whole range in one
    // frame.
    const float step = duration > 0 ? MusicVolume() * Time::Delta() / duration : 1;
    musicAudioSource->SetVolume(MoveTowards(musicAudioSource->Volume(), volume, step));
}
