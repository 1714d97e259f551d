/*
 * Passes vibration requests on to the device as long as the stored preference allows them.
 */
#include "core/helpers/Vibration.h"

#include "engine/base/Maths.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"

namespace Halvik::Vibration {
namespace {

constexpr std::string_view EnabledKey = "Vibration.Enabled";
constexpr float FullAmplitude = 255;

} // namespace

bool Enabled()
{
    // Without a stored value the answer is 1, thus on.
    return Preferences::GetInt(EnabledKey, 1) > 0;
}

void SetEnabled(bool value)
{
    Preferences::SetInt(EnabledKey, value);
}

bool HasVibrator()
{
    return Device::HasVibrator();
}

bool HasAmplfire()
{
    return HasVibrator();
}

void Vibrate(std::int64_t milliseconds, int amplitude, bool cancel)
{
    if (!Enabled())
        return;
    if (cancel)
        Cancel();
    // The device takes whole milliseconds as an int, hence the narrowing from 64 bits.
    const int duration = TruncateToInt(static_cast<double>(milliseconds));
    // An amplitude of 51 becomes 0.2; anything above 255 becomes 1.
    if (amplitude < 1)
        Device::Vibrate(duration);
    else
        Device::Vibrate(duration, Clamp01(static_cast<float>(amplitude) / FullAmplitude));
}

void Cancel()
{
    if (Enabled())
        Device::StopVibrating();
}

} // namespace Halvik::Vibration
