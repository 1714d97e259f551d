#pragma once

#include "bake/sound/synth/Layer.h"

#include <span>

namespace Bake::Sound {

/// A note placed in time.
struct Note {
    double start = 0;
    float length = 0;
    int semitones = 0;
    float velocity = 1;
};

/// Adds the notes to `signal`. Equal notes are synthesised once, which is what makes minutes of music cheap to bake.
void Perform(const Instrument& instrument, std::span<const Note> notes, std::uint32_t seed, Signal& signal);

} // namespace Bake::Sound
