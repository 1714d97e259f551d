#pragma once

#include "bake/sound/dsp/Signal.h"

#include <optional>
#include <string>

namespace Bake::Sound {

/// How loud the signal is while it sounds, in decibels below full scale: its power, weighted as the ear weighs it, over
/// the tenths of a second within 10 dB of the loudest. Close to LUFS, but meaningful for a click too.
float Loudness(const Signal& signal);

/// Scales the signal to that loudness. Silence stays as it is.
void SetLoudness(Signal& signal, float loudness);

/// What a listener would hear wrong with a finished clip: silence, clipping, a cut-off end or a click at the seam.
std::optional<std::string> FindFlaw(const Signal& signal);

} // namespace Bake::Sound
