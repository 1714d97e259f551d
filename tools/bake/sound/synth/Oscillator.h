#pragma once

#include "bake/sound/synth/Layer.h"

namespace Bake::Sound {

/// Noise as a function of position: from -1 to 1, and the same for the same two arguments.
float NoiseAt(std::uint32_t seed, std::uint64_t position);

/// The raw wave of a layer. Its chance is a function of position, so that in a loop even noise repeats exactly.
class Oscillator {
public:
    /// `period` is the length of the loop in frames, or 0 for a note. The layer must outlive the oscillator.
    Oscillator(const Layer& layer, std::uint32_t seed, double phase, std::size_t period);

    /// The next sample, `step` cycles on from the last. `fmIndex` is the depth of phase modulation in radians.
    float Next(double step, float fmIndex);

private:
    float Sample(float step, float fmIndex);
    float Crackle(float step) const;
    float Engine();

    const Layer* layer;
    std::uint32_t seed;
    std::size_t period;
    double phase;
    std::size_t frame = 0;
    std::size_t firing = 0;
    float firingStrength = 0;
};

} // namespace Bake::Sound
