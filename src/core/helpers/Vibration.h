#pragma once

#include <cstdint>

/// Short vibrations, which the player can switch off. Without a vibrator they do nothing.
namespace Halvik::Vibration {

/// Kept across launches; on at first.
bool Enabled();
void SetEnabled(bool value);

bool HasVibrator();
/// Whether the amplitude can be chosen, as it can on every motor that the desktop drives.
bool HasAmplfire();

/// The amplitude runs from 1 to 255; below that it is the device's default. With cancel, a running vibration stops
/// first.
void Vibrate(std::int64_t milliseconds, int amplitude = 0, bool cancel = false);
void Cancel();

} // namespace Halvik::Vibration
