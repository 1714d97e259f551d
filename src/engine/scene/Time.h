#pragma once

#include <cstdint>

inline namespace Engine {

/// Every clock of the game. They all read one source, which tests replace. Seconds, unless a name says otherwise.
namespace Time {

inline constexpr float FixedDelta = 0.02f;

/// The scaled duration of this frame, bounded so that a stall does not make the world jump; inside a physics step, the
/// step's duration.
float Delta();
float UnscaledDelta();
/// Scaled time at the start of this frame.
float Now();
double PreciseNow();
/// Real time at the start of this frame.
float Unscaled();
/// Real time at the moment of the call.
double SinceStartup();
/// The device's wall clock, which the player can change.
std::int64_t UtcMilliseconds();
/// Unix milliseconds counted in tenths of a microsecond from the start of the year 1.
std::int64_t TicksSinceYearOne(std::int64_t unixMilliseconds);
/// The wall clock as it reads in the device's own time zone, in those ticks.
std::int64_t LocalTicks();
int FrameCount();

float Scale();
void SetScale(float scale);

/// From now on time passes only through Advance, and the wall clock reads the given value. May be called again to
/// change the wall clock.
void UseControlledClock(std::int64_t utcMilliseconds);
bool IsControlled();
void Advance(double seconds);

// For the frame loop.
void BeginFrame();
/// True, with Delta switched to the step, while this frame still owes a physics step.
bool TakeFixedStep();
/// How far scaled time has run past the last physics step.
float SinceFixedStep();

} // namespace Time
} // namespace Engine
