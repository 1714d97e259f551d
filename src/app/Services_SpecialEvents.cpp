/*
 * Counts frames and turns them into an average rate while the current state is a race. The routine
 * opens a window, waits in real time and then submits; outside a race it looks again every two
 * seconds. The pause callback adds up the time spent away, which is taken off the window so that
 * it doesn't lower the rate. The counters are static, so the static operations and Update share
 * one set.
 */
#include "app/Services_SpecialEvents.h"

#include "engine/device/Application.h"
#include "race/playing/State_Playing.h"
#include "services/consent/Services_CMP_ATT.h"
#include "services/native/NativeServices.h"

namespace Halvik::Services {
namespace {

constexpr float WindowSeconds = 20;
constexpr float IdleSeconds = 2;
constexpr double ShortestWindow = 1;
/// The game aims at 60, so anything from here on is a wrong measurement.
constexpr double ImplausibleRate = 64;

} // namespace

HALVIK_REGISTER(Services_SpecialEvents)

Task Services_SpecialEvents::Start()
{
    Application::OnPause().Add(*this, OnPause);
    return SubmitFPSRoutine();
}

Task Services_SpecialEvents::SubmitFPSRoutine()
{
    for (;;) {
        if (dynamic_cast<State_Playing*>(GameManager::CurrentState().Get())) {
            BeginWindow();
            co_await RealSeconds(WindowSeconds);
            SubmitFPS();
        } else {
            co_await RealSeconds(IdleSeconds);
        }
    }
}

void Services_SpecialEvents::SubmitFPS()
{
    const double window = Time::Unscaled() - _lastUpdateAvg - std::exchange(_pauseDurationAvg, 0);
    if (window <= ShortestWindow)
        return;
    // With 1,200 frames in 20 seconds the rate is 60. A rate of 59.9 is sent as 59, because the
    // fraction is cut off below.
    const double fps = _frameCountAvg / window;
    // The rate is already worked out, so the next window can begin whether or not this one is
    // sent.
    BeginWindow();
    if (fps > 0 && fps < ImplausibleRate && Services_CMP_ATT::IsConsentGameAnalytics)
        NativeServices::Get().Send({.id = "AFPS", .value = std::trunc(fps)});
}

void Services_SpecialEvents::OnPause(bool pauseStatus)
{
    if (pauseStatus)
        _lastPauseStartTime = Time::SinceStartup();
    else
        _pauseDurationAvg += Time::SinceStartup() - _lastPauseStartTime;
}

void Services_SpecialEvents::BeginWindow()
{
    _frameCountAvg = 0;
    _lastUpdateAvg = Time::Unscaled();
    _pauseDurationAvg = 0;
}

} // namespace Halvik::Services
