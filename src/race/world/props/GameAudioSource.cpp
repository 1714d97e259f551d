/*
 * Builds an audio source on its own object at creation and copies the serialized settings into it
 * once, so changing a field afterwards does not reach the source.
 */
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Types.h"

/// An ambient sound, at the effects volume as it was when the object woke.
class GameAudioSource final : public Component {
    void OnCreate() override
    {
        audioSource = Owner().AddComponent<AudioSource>();
        // The source opts out of the listener's pause and volume, which leaves loudness to the
        // product set below.
        audioSource->SetIgnoreListenerPause(true);
        audioSource->SetIgnoreListenerVolume(true);
        audioSource->SetVolume(AudioManager::FxVolume() * volumeFactor);
        audioSource->SetClip(clip);
        audioSource->SetLoop(loop);
        audioSource->SetPitch(pitch);
        audioSource->SetPlayOnAwake(playOnAwake);
        // Playing comes last, once clip, volume, loop and pitch are in place.
        if (playOnAwake)
            audioSource->Play();
    }

    Shared<AudioClip> clip;
    bool playOnAwake = true;
    bool loop = true;
    float pitch = 1;
    float volumeFactor = 1;
    HALVIK_FIELDS(GameAudioSource, Component, clip, playOnAwake, loop, pitch, volumeFactor)

    Ref<AudioSource> audioSource;
};

HALVIK_REGISTER(GameAudioSource)
