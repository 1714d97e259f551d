#pragma once

#include "core/screens/Base.h"
#include "engine/audio/AudioSource.h"

#include <span>

/// Plays each scene's music, with fades, and the short effects of the interface, and keeps the two volumes.
///
/// The effects volume is the listener's, so it scales every sound of the game but the music. The static operations act
/// on the manager that was created last; without one, nothing plays.
class AudioManager final : public Base {
public:
    struct MusicClipData {
        std::vector<Shared<AudioClip>> MusicClipsArr;
        HALVIK_RECORD(MusicClipData, MusicClipsArr)
    };

    // From 0 to 1, and kept across launches.
    static float MusicVolume();
    static void SetMusicVolume(float value);
    static float FxVolume();
    static void SetFxVolume(float value);

    // These two silence for a while, and are not stored.
    static void SetMusicEnable(bool value);
    static void SetFxEnable(bool value);

    /// Changes to one of the scene's clips, giving half of the time to each fade.
    static void PlaySceneMusic(int sceneIndex, float fadeDuration);

    /// All effects share one source, so the pitch and volume also reach those still playing. No clip is no error.
    static void PlaySound(const Shared<AudioClip>& clip, float pitch = 1, float volume = 1);
    /// One of the clips, at random.
    static void PlaySound(std::span<const Shared<AudioClip>> clips, float pitch = 1, float volume = 1);

    /// Fades the music out. Calls back only when no later fade-out has begun by then.
    void StopMusic(float fadeDuration, Action onStopFinish = {});
    /// The pause must outlast the fade-out, or the music stays silent.
    void MuteMusicForDuration(float pauseDuration, float fadeOutDuration, float fadeInDuration);

private:
    void OnCreate() override;
    void BeginMusic(Shared<AudioClip> clip, float fadeDuration);
    Task FadeOut(float duration, Action onFinish);
    Task FadeIn(float duration);
    void FadeTowards(float volume, float duration);

    Ref<AudioSource> musicAudioSource;
    /// By scene index.
    std::vector<MusicClipData> myMusicClipDatasArr;

    Ref<AudioSource> soundSource;
    bool isFadingOut = false;
    int fadeOutCounter = 0;
    HALVIK_FIELDS(AudioManager, Base, musicAudioSource, myMusicClipDatasArr)
};
