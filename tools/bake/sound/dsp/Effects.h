#pragma once

#include "bake/sound/dsp/Signal.h"

namespace Bake::Sound {

/// The reverberation of `dry`, alone and about as loud, in a room where sound takes `decay` seconds to fall by 60 dB.
Signal Reverb(Signal dry, float decay);

/// The echoes of `dry` alone, `delay` seconds apart, bouncing from left to right and duller each time.
Signal Echo(Signal dry, float delay);

/// Removes any offset and the rumble below hearing.
void RemoveOffset(Signal& signal);

} // namespace Bake::Sound
