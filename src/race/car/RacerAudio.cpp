/*
 * Gives a car its sounds and mixes them by speed, torque and gear changes. StartEngine creates the
 * sources, with the wind, rolling, turbo and shift sounds for the local player alone. From then on
 * UpdateMe steers the volume and pitch of loops that are already playing, while the nitro, horn,
 * shift and crash events start or stop their own sources. volumeFactor scales the mixed loops, and
 * isUsingNos links the nitro events to the engine's pitch.
 */
#include "race/car/RacerAudio.h"

#include "core/helpers/CoreEx.h"
#include "data/config/GlobalFactory.h"
#include "engine/audio/AudioSource.h"
#include "race/RaceInfo.h"

namespace {

constexpr float NearDistance = 2;
constexpr float HornDistance = 3;
constexpr float StepSmoothing = 0.01f;
/// The side speed up to which tyres are silent.
constexpr float SkidThreshold = 2;
constexpr float NitroPitch = 1.35f;
constexpr float NitroLoopDelay = 0.6f;
constexpr float ShiftSoundDelay = 0.4f;
constexpr float SilentBlowOffChance = 0.3f;

// Takes null, so that callers need not ask whether a sound exists.
void Play(AudioSource* source)
{
    if (source)
        source->Play();
}

} // namespace

HALVIK_REGISTER(RacerAudio)

Task RacerAudio::Start()
{
    if (!activate)
        DestroySceneObject();
    return {};
}

AudioSource& RacerAudio::InitAudio(Shared<AudioClip> clip, bool loop, bool playNow, float volume, float minDistance)
{
    auto& source = Owner().AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    source.SetLoop(loop);
    source.SetVolume(volume);
    // Fully spatial: the sound is placed at the car, and minDistance sets how near it stays at
    // full volume.
    source.SetSpatialBlend(1);
    source.SetMinDistance(minDistance);
    if (playNow)
        source.Play();
    return source;
}

// The loop runs from the start at volume 0, so the mixers only have to raise it and nothing has to
// be started in mid-race. Without a clip no source is made and the result is null.
AudioSource* RacerAudio::SilentLoop(const Shared<AudioClip>& clip)
{
    return clip ? &InitAudio(clip, true, true, 0, NearDistance) : nullptr;
}

RacerAudio::Sources RacerAudio::OneShots(const Clips& clips, float volume)
{
    Sources sources;
    // Each clip has a source of its own, so one can ring out while another starts.
    for (const Shared<AudioClip>& clip : clips)
        sources.emplace_back(InitAudio(clip, false, false, volume, NearDistance));
    return sources;
}

void RacerAudio::StartEngine(const RaceInfo::PlayerInfo& playerInfo)
{
    // A second call would add every source to the car again.
    if (std::exchange(hasStarted, true))
        return;
    InitCommonSounds();
    // Other cars share the loudness among the field: with maxPlayers at 4, the loops that UpdateMe
    // mixes get a quarter of the volume. The max keeps a count of 0 from dividing by zero.
    if (playerInfo.isPlayer)
        InitDriversSounds();
    else
        volumeFactor /= static_cast<float>(std::max<int>(1, RaceInfo::specs.maxPlayers));
}

void RacerAudio::InitCommonSounds()
{
    const GlobalFactory::RacerNitros& nitros = GlobalFactory::Instance().racerNitros;
    engineIdleAudioSource = SilentLoop(engineIdleAudioClip);
    engineSpeedUpAudioSource = SilentLoop(engineSpeedUpAudioClip);
    asphaltSkidAudioSource = SilentLoop(asphaltSkidAudioClip);
    hornAudioSource = InitAudio(hornAudioClip, true, false, 1, HornDistance);
    nosStartAudioSrouce = InitAudio(CoreEx::RandomOne(nitros.startAudios), false, false, volumeFactor, NearDistance);
    nosLoopAudioSource = InitAudio(CoreEx::RandomOne(nitros.loopAudios), true, false, volumeFactor, NearDistance);
    nosEndAudioSources = OneShots(nitros.endAudios, volumeFactor);
    crashAudioSources = OneShots(GlobalFactory::Sounds().crashes, 1);
}

void RacerAudio::InitDriversSounds()
{
    windAudioSource = SilentLoop(windAudioClip);
    asphaltRollingAudioSource = SilentLoop(asphaltRollingAudioClip);
    shiftAudioSources = OneShots(shiftAudioCips, volumeFactor);
    turboIdleAudioSource = SilentLoop(turboIdleAudioClip);
    turboSpeedAudioSource = SilentLoop(turboSpeedAudioClip);
    turboAudiosSources = OneShots(turboAudioClips, volumeFactor);
}

void RacerAudio::UpdateMe(float forwardSpeed, float sideSpeed, float engineTorque, bool isShifting,
                          float unstableDeltaTime)
{
    // Smoothed by 1% per call, so one slow frame does not make the mix jump: from 0.016, a frame
    // of 0.116 gives only 0.017. It runs before the return so that the value can settle before the
    // engine starts.
    deltaTime = Lerp(deltaTime, unstableDeltaTime, StepSmoothing);
    if (!activate || !hasStarted)
        return;
    MixRoad(forwardSpeed, sideSpeed);
    // The turbo loops exist only for the local player and only if their clips do; the mix needs
    // both.
    if (turboIdleAudioSource && turboSpeedAudioSource)
        MixTurbo(forwardSpeed, isShifting);
    MixEngine(engineTorque, isShifting);
}

void RacerAudio::MixRoad(float forwardSpeed, float sideSpeed)
{
    const auto follow = [&](AudioSource* source, float loudest, float octaveSpeed) {
        constexpr float FullVolumeSpeed = 100;
        if (!source)
            return;
        // For the wind, a speed of 30 gives 0.3 of volumeFactor, and from 40 on it stays at 0.4.
        source->SetVolume(std::min(forwardSpeed / FullVolumeSpeed, loudest) * volumeFactor);
        // The pitch doubles at octaveSpeed: the wind reaches 2 at a speed of 90.
        source->SetPitch(forwardSpeed / octaveSpeed + 1);
    };
    follow(windAudioSource, 0.4f, 90);
    follow(asphaltRollingAudioSource, 0.8f, 120);
    // The sign of the side speed is dropped so that both directions sound alike. At -5, the 3
    // above the threshold are measured against maxHorizontalSpeed.
    asphaltSkidAudioSource->SetVolume((std::abs(sideSpeed) - SkidThreshold) / maxHorizontalSpeed * volumeFactor);
}

void RacerAudio::MixTurbo(float forwardSpeed, bool isShifting)
{
    constexpr float OctaveSpeed = 150, Rate = 4;
    turboIdleAudioSource->SetPitch(forwardSpeed / OctaveSpeed + 1);
    turboSpeedAudioSource->SetPitch(forwardSpeed / OctaveSpeed + 1);
    // The two loops cross-fade: a gear change fades the idle sound out and brings the other up to
    // half volume, and the end of it reverses this.
    EaseVolume(*turboIdleAudioSource, isShifting ? 0 : 0.25f, Rate);
    EaseVolume(*turboSpeedAudioSource, isShifting ? 0.5f : 0, Rate);
}

/// While the clutch is in, the engine drops to its idle sound.
void RacerAudio::MixEngine(float engineTorque, bool isShifting)
{
    constexpr float VolumeRate = 5;
    const float coasting = isUsingNos ? NitroPitch : 1;
    // Without nitro, no torque gives 0.85, which is raised to 1, and a torque of 1 gives 2.05.
    // With nitro the same torque gives 2.55. The pitch stops at 3.5.
    const float pulling = Clamp((isUsingNos ? NitroPitch : 0.85f) + engineTorque * 1.2f, 1, 3.5f);
    // The pitch sinks slowly during a gear change and climbs quickly afterwards; the idle loop
    // below climbs more gently.
    EasePitch(*engineSpeedUpAudioSource, isShifting ? coasting : pulling, isShifting ? 1 : 5);
    EaseVolume(*engineSpeedUpAudioSource, isShifting ? 0 : 1, VolumeRate);
    EasePitch(*engineIdleAudioSource, isShifting ? coasting : pulling, isShifting ? 1 : 2);
    EaseVolume(*engineIdleAudioSource, isShifting ? 1 : 0.2f, VolumeRate);
}

void RacerAudio::EaseVolume(AudioSource& source, float share, float rate) const
{
    // The current volume is itself the state of the easing, so nothing else may set it on these
    // loops. At a rate of 5 and a step of 0.02 s, a tenth of the remaining gap is closed.
    source.SetVolume(Lerp(source.Volume(), volumeFactor * share, deltaTime * rate));
}

void RacerAudio::EasePitch(AudioSource& source, float pitch, float rate) const
{
    source.SetPitch(Lerp(source.Pitch(), pitch, deltaTime * rate));
}

void RacerAudio::StartNitors()
{
    isUsingNos = true;
    Play(nosStartAudioSrouce);
    // The loop waits for the opening sound. The flag is tested again when the delay ends, because
    // the nitro may have stopped by then.
    DelayCall(NitroLoopDelay, [this] {
        if (isUsingNos)
            Play(nosLoopAudioSource);
    });
}

void RacerAudio::StopNitors()
{
    // A stop without a running nitro is ignored, so the closing sound is not heard for nothing.
    if (!std::exchange(isUsingNos, false))
        return;
    if (nosLoopAudioSource)
        nosLoopAudioSource->Stop();
    Play(CoreEx::RandomOne(nosEndAudioSources));
}

void RacerAudio::BoostNitors()
{
    // A boost repeats the opening sound over the running loop.
    if (isUsingNos)
        Play(nosStartAudioSrouce);
}

void RacerAudio::Shifting()
{
    // A draw of 0.3 or less leaves the blow-off out, so not every gear change has one. The list is
    // empty for cars other than the local player's.
    if (!turboAudiosSources.empty() && Random::Shared().Float() > SilentBlowOffChance)
        Play(CoreEx::RandomOne(turboAudiosSources));
    // The clip is chosen when the delay ends, not when the gear change begins.
    if (!shiftAudioSources.empty())
        DelayCall(ShiftSoundDelay, [this] { Play(CoreEx::RandomOne(shiftAudioSources)); });
}

void RacerAudio::HornAudio(bool play)
{
    // The horn is a loop, so it sounds until a call with false.
    if (play)
        Play(hornAudioSource);
    else if (hornAudioSource)
        hornAudioSource->Stop();
}

void RacerAudio::PlayCrashAudio()
{
    Play(CoreEx::RandomOne(crashAudioSources));
}
