#pragma once

#include "engine/audio/AudioSource.h"

namespace Halvik {

/// The framework's own music player, which cross-fades between looping clips. The game uses ::AudioManager; content
/// names this one "HalvikAudioManager".
class AudioManager final : public Component {
public:
    // From 0 to 100, and kept across launches.
    static int MusicVolume();
    void SetMusicVolume(int value);
    static int SoundVolume();
    static void SetSoundVolume(int value);

    /// The index is limited to the clips.
    void PlayMusic(int index, float volume = 1, float fadeInTime = 1, float fadeOutTime = 1);
    /// One from fromIndex to toIndex, both included; never the last one drawn while there is another.
    void PlayRandom(int fromIndex, int toIndex, float volume = 1, float fadeInTime = 1, float fadeOutTime = 1);

private:
    struct MusicSource {
        float initVolume = 1;
        Ref<AudioSource> source;
    };

    int ClampIndex(int index) const;
    float FullVolume() const;
    Task FadeIn(float duration);

    std::vector<Shared<AudioClip>> musics;
    MusicSource current;
    TaskId fadeIn{};
    int lastRandomIndex = -1;
    HALVIK_FIELDS(AudioManager, Component, musics)
};

} // namespace Halvik
