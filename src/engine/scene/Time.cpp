/*
 * Keeps the game's clocks in one shared record. BeginFrame reads SinceStartup once a frame and
 * derives the real and scaled times from it, so the other readers agree until the next frame. It
 * also adds scaled time to a store that TakeFixedStep spends in steps of FixedDelta. The source is
 * the steady clock until UseControlledClock replaces it with a value that Advance moves.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

inline namespace Engine {
namespace Time {
namespace {

// In seconds, applied before the scale: a stall of 1 s adds 0.25 s of scaled time at scale 1 and
// 0.5 s at scale 2, while realDelta still reports 1 s.
constexpr double LongestFrame = 0.25;

struct Clocks {
    bool isControlled = false;
    double controlled = 0;
    std::int64_t utcAtZero = 0;

    int frame = 0;
    float scale = 1;
    double real = 0;
    double realDelta = 0;
    double scaled = 0;
    double scaledDelta = 0;
    // Scaled time not yet spent on physics steps. A rest shorter than one step is carried into the
    // next frame.
    double unstepped = 0;
    bool isInFixedStep = false;
};

Clocks clocks;

std::int64_t Milliseconds(double seconds)
{
    return static_cast<std::int64_t>(seconds * 1000);
}

} // namespace

float Delta()
{
    return clocks.isInFixedStep ? FixedDelta : static_cast<float>(clocks.scaledDelta);
}

float UnscaledDelta()
{
    return static_cast<float>(clocks.realDelta);
}

float Now()
{
    return static_cast<float>(clocks.scaled);
}

double PreciseNow()
{
    return clocks.scaled;
}

float Unscaled()
{
    return static_cast<float>(clocks.real);
}

double SinceStartup()
{
    using Clock = std::chrono::steady_clock;
    // Zero is the first call, not the start of the process.
    static const Clock::time_point start = Clock::now();
    return clocks.isControlled ? clocks.controlled : std::chrono::duration<double>{Clock::now() - start}.count();
}

std::int64_t UtcMilliseconds()
{
    using namespace std::chrono;
    if (clocks.isControlled)
        return clocks.utcAtZero + Milliseconds(clocks.controlled);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t TicksSinceYearOne(std::int64_t unixMilliseconds)
{
    constexpr std::int64_t MillisecondsBefore1970 = 62'135'596'800'000;
    constexpr std::int64_t TicksPerMillisecond = 10'000;
    // Unix time 0 gives 621,355,968,000,000,000 ticks, which fits 64 bits.
    return (unixMilliseconds + MillisecondsBefore1970) * TicksPerMillisecond;
}

std::int64_t LocalTicks()
{
    constexpr std::int64_t MillisecondsPerSecond = 1000;
    const std::int64_t now = UtcMilliseconds();
    const auto seconds = static_cast<std::time_t>(now / MillisecondsPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The zone's offset is in seconds and is added to the milliseconds, so the fraction of a
    // second that the division dropped survives here.
    return TicksSinceYearOne(now + std::int64_t{local.tm_gmtoff} * MillisecondsPerSecond);
}

int FrameCount()
{
    return clocks.frame;
}

float Scale()
{
    return clocks.scale;
}

void SetScale(float scale)
{
    clocks.scale = std::max(scale, 0.0f);
}

void UseControlledClock(std::int64_t utcMilliseconds)
{
    // Going on from the last frame's time keeps the next frame's delta from jumping or turning
    // negative. A later call leaves the elapsed time alone and moves just the wall clock.
    if (!clocks.isControlled)
        clocks.controlled = clocks.real;
    clocks.isControlled = true;
    clocks.utcAtZero = utcMilliseconds - Milliseconds(clocks.controlled);
}

bool IsControlled()
{
    return clocks.isControlled;
}

void Advance(double seconds)
{
    clocks.controlled += seconds;
}

void BeginFrame()
{
    const double now = SinceStartup();
    ++clocks.frame;
    clocks.realDelta = now - clocks.real;
    clocks.real = now;
    clocks.scaledDelta = std::min(clocks.realDelta, LongestFrame) * clocks.scale;
    clocks.scaled += clocks.scaledDelta;
    clocks.unstepped += clocks.scaledDelta;
}

bool TakeFixedStep()
{
    // Call this until it returns false, which also switches Delta back to the frame's duration.
    // With 0.05 s in store it grants two steps and leaves about 0.01 s.
    clocks.isInFixedStep = clocks.unstepped >= FixedDelta;
    if (clocks.isInFixedStep)
        clocks.unstepped -= FixedDelta;
    return clocks.isInFixedStep;
}

float SinceFixedStep()
{
    return static_cast<float>(clocks.unstepped);
}

} // namespace Time
} // namespace Engine
