#pragma once

#include "core/screens/Base.h"
#include "race/car/IRacerPart.h"

inline namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

/// Every sound of one car, mixed from its speed and its gearbox. Opponents get a quieter engine and none of the wind,
/// road, gear and turbo sounds. The sources are made when the engine starts; until then every event is silent.
class RacerAudio final : public Base, public IRacerPart {
public:
    /// Whether cars may sound at all. A car that starts its life while this is off stays silent for good.
    static inline bool activate = true;

    /// Adds a source that is heard from where the car is.
    AudioSource& InitAudio(Shared<AudioClip> clip, bool loop, bool playNow, float volume, float minDistance);
    /// Once every physics step.
    void UpdateMe(float forwardSpeed, float sideSpeed, float engineTorque, bool isShifting, float unstableDeltaTime);

    void StartEngine(const RaceInfo::PlayerInfo& playerInfo) override;
    void StartNitors() override;
    void StopNitors() override;
    void BoostNitors() override;
    void Shifting() override;
    void HornAudio(bool play) override;
    void PlayCrashAudio() override;

private:
    using Clips = std::vector<Shared<AudioClip>>;
    using Sources = std::vector<Ref<AudioSource>>;

    Task Start() override;
    /// A loop that runs all race and that the mix fades in; null without a clip.
    AudioSource* SilentLoop(const Shared<AudioClip>& clip);
    Sources OneShots(const Clips& clips, float volume);
    void InitCommonSounds();
    void InitDriversSounds();
    void MixRoad(float forwardSpeed, float sideSpeed);
    void MixTurbo(float forwardSpeed, bool isShifting);
    void MixEngine(float engineTorque, bool isShifting);
    void EaseVolume(AudioSource& source, float share, float rate) const;
    void EasePitch(AudioSource& source, float pitch, float rate) const;

    Shared<AudioClip> engineIdleAudioClip;
    Shared<AudioClip> engineSpeedUpAudioClip;
    Shared<AudioClip> windAudioClip;
    Shared<AudioClip> asphaltRollingAudioClip;
    Shared<AudioClip> asphaltSkidAudioClip;
    Shared<AudioClip> hornAudioClip;
    Shared<AudioClip> turboIdleAudioClip;
    Shared<AudioClip> turboSpeedAudioClip;
    Clips shiftAudioCips;
    Clips turboAudioClips;

    Ref<AudioSource> engineIdleAudioSource;
    Ref<AudioSource> engineSpeedUpAudioSource;
    Ref<AudioSource> windAudioSource;
    Ref<AudioSource> asphaltRollingAudioSource;
    Ref<AudioSource> asphaltSkidAudioSource;
    Ref<AudioSource> nosStartAudioSrouce;
    Ref<AudioSource> nosLoopAudioSource;
    Ref<AudioSource> hornAudioSource;
    Ref<AudioSource> turboIdleAudioSource;
    Ref<AudioSource> turboSpeedAudioSource;
    Sources shiftAudioSources;
    Sources crashAudioSources;
    Sources nosEndAudioSources;
    Sources turboAudiosSources;

    float maxHorizontalSpeed = 3;
    bool isUsingNos = false;
    /// The step time, smoothed. Starting high makes the mix snap into place when a race begins.
    float deltaTime = 1;
    float volumeFactor = 0.7f;
    bool hasStarted = false;
    HALVIK_FIELDS(RacerAudio, Base, engineIdleAudioClip, engineSpeedUpAudioClip, windAudioClip, asphaltRollingAudioClip,
                  asphaltSkidAudioClip, hornAudioClip, turboIdleAudioClip, turboSpeedAudioClip, shiftAudioCips,
                  turboAudioClips)
};
