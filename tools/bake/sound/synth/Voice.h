#pragma once

#include "bake/sound/synth/Layer.h"

namespace Bake::Sound {

/// One note of an instrument, `semitones` above middle C and held for `length` seconds, with all of its tail. A layer
/// that decays to nothing is struck: it rings out however short the note is.
Signal PlayNote(const Instrument& instrument, int semitones, float length, std::uint32_t seed);

/// The layers sounding without end, as a loop of `period` frames. Envelopes do not apply, sweeps repeat with the loop,
/// and every frequency moves to the nearest that fits the loop a whole number of times.
Signal PlayDrone(const Instrument& instrument, std::size_t period, std::uint32_t seed);

} // namespace Bake::Sound
