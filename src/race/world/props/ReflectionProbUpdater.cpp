/*
 * Each late update turns the current frame rate into a mode, and SetMode reconfigures the probe
 * only when that mode changes.
 */
#include "race/world/props/ReflectionProbUpdater.h"

#include "engine/base/Types.h"
#include "ui/effects/Fps.h"

#include <algorithm>

HALVIK_REGISTER(ReflectionProbUpdater)

void ReflectionProbUpdater::LateUpdate()
{
    Adapt(Fps::Current);
}

void ReflectionProbUpdater::Adapt(float fps)
{
    constexpr float Measured = 1, Hopeless = 20;
    constexpr std::array<float, 4> LeastFpsOfMode{58, 56, 54, 52};
    constexpr int FramesBetweenRenders = 3;
    // A reading below 1 is not taken as a measurement, so it cannot switch the probe off.
    if (fps < Measured)
        return;
    if (!probe)
        probe = GetComponent<ReflectionProbe>();

    // The index of the first limit beaten is the mode: 57 fps beats 56 and gives FaceByFace, while
    // beating none gives 4, Off.
    const auto affordable = std::ranges::find_if(LeastFpsOfMode, [fps](float least) { return fps > least; });
    // From 20 to 52 fps the mode stays as it was, and no render is requested.
    if (affordable == LeastFpsOfMode.end() && fps >= Hopeless)
        return;
    SetMode(static_cast<Mode>(affordable - LeastFpsOfMode.begin()));
    if ((mode == Mode::Occasional || mode == Mode::OccasionalFaceByFace) && ++frames % FramesBetweenRenders == 0)
        probe->RequestRender();
}

void ReflectionProbUpdater::SetMode(Mode value)
{
    using Probe = ReflectionProbe;
    if (std::exchange(mode, value) == value)
        return;
    probe->SetEnabled(mode != Mode::Off);
    if (mode == Mode::Off)
        return;
    const bool isFaceByFace = mode == Mode::FaceByFace || mode == Mode::OccasionalFaceByFace;
    probe->resolution = mode == Mode::Finest ? 512 : 256;
    probe->mode = Probe::Mode::Realtime;
    // This comparison relies on the order of the enumerators.
    probe->refresh = mode < Mode::Occasional ? Probe::Refresh::EveryFrame : Probe::Refresh::OnRequest;
    probe->slicing = isFaceByFace ? Probe::Slicing::OneFaceAFrame : Probe::Slicing::AllFacesAtOnce;
}
