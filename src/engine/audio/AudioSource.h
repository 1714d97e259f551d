#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/output/Voice.h"
#include "engine/scene/Component.h"

inline namespace Engine {

/// Plays clips from its object. Sound follows real time, whatever the time scale, and stops when the source is
/// disabled. Motion does not bend the pitch: there is no Doppler effect. Starts and changes take effect together, after
/// the frame's updates.
class AudioSource final : public Component {
public:
    /// Plays the clip from its beginning. Nothing happens with no clip, or while the source is disabled.
    void Play();
    /// Plays a clip once, over whatever is playing, with this source's settings.
    void PlayOneShot(Shared<AudioClip> shot);
    /// Ends the one-shots too.
    void Stop();
    /// Whether the clip or a one-shot has yet to end. It answers the same with no sound device.
    bool IsPlaying() const;

    const Shared<AudioClip>& Clip() const { return clip; }
    /// Stops the old clip.
    void SetClip(Shared<AudioClip> value);

    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }
    /// The speed of playing: 2 is an octave up.
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }
    /// Plays whenever the source is enabled.
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    /// From 0, heard alike everywhere, to 1, heard from where the object is. Only mono clips have a direction.
    void SetSpatialBlend(float value) { spatialBlend = Clamp01(value); }
    /// Up to here the sound has its full volume; at twice the distance it has half.
    void SetMinDistance(float value) { minDistance = value; }

    void SetIgnoreListenerVolume(bool value) { ignoreListenerVolume = value; }
    void SetIgnoreListenerPause(bool value) { ignoreListenerPause = value; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

    Voice::Settings Settings(bool loops) const;

    Shared<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float spatialBlend = 0;
    float minDistance = 1;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;
    HALVIK_FIELDS(AudioSource, Component, clip, volume, pitch, loop, mute, playOnAwake, spatialBlend, minDistance,
                  ignoreListenerVolume, ignoreListenerPause)

    std::unique_ptr<Voice> voice;
    std::vector<std::unique_ptr<Voice>> oneShots;
};

} // namespace Engine
