#include "ui/effects/CameraFX_Optimizer.h"

#include "engine/scene/Scene.h"
#include "ui/effects/CameraFX.h"
#include "ui/effects/CameraFX_Reflection.h"

namespace Halvik::Effects {
namespace {

constexpr float SampleTime = 2;
constexpr float SettleTime = 1;
/// Longer than a sample, so that each comparison has a new reading.
constexpr float CompareInterval = 2.1f;
constexpr int SteadyWithin = 4;
constexpr int SmoothFps = 55;
constexpr int LastStepWithReflection = 2;
constexpr int LastStep = 3;

void RemoveReflection()
{
    CameraFX_Reflection::SetActivate(false);
    if (const auto* reflection = Scene::FindFirst<CameraFX_Reflection>())
        Destroy(reflection->Owner());
}

/// False when nothing is left to lower.
bool LowerQuality()
{
    const int resolution = CameraFX::Resolution();
    if (resolution >= LastStepWithReflection && CameraFX_Reflection::Activate())
        RemoveReflection();
    else if (resolution < LastStep)
        CameraFX::SetResolution(resolution + 1);
    else
        return false;
    return true;
}

} // namespace

HALVIK_REGISTER(CameraFX_Optimizer)

Task CameraFX_Optimizer::Start()
{
    CameraFX::SetResolution(0);
    CameraFX::SetBloom(true);
    CameraFX::SetQuality(0);
    Step = 1;
    Fps = 0;
    co_await Seconds(SettleTime);
    co_await Seconds(CompareInterval);

    while (IsRunning) {
        co_await Seconds(CompareInterval);
        if (std::abs(std::exchange(lastfps, Fps) - Fps) > SteadyWithin)
            continue;
        ++Step;
        if (Fps >= SmoothFps || !LowerQuality())
            IsRunning = false;
    }
}

void CameraFX_Optimizer::Update()
{
    ++frameCounter;
    timeCounter += Time::UnscaledDelta();
    if (timeCounter < SampleTime)
        return;
    Fps = RoundToInt(static_cast<float>(std::exchange(frameCounter, 0)) / SampleTime);
    timeCounter = 0;
}

/// Popups wait for the tuning to end, and must not wait for a tuner that is gone.
void CameraFX_Optimizer::OnDestroy()
{
    if (!Scene::FindFirst<CameraFX_Optimizer>())
        IsRunning = false;
}

} // namespace Halvik::Effects
