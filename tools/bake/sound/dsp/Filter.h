#pragma once

#include "bake/sound/dsp/Signal.h"

#include <algorithm>

namespace Bake::Sound {

/// A two-pole state-variable filter, integrated by the trapezoid rule, which stays stable however fast it is retuned.
class Filter {
public:
    enum class Type { LowPass, HighPass, BandPass, Boost };

    static constexpr float FlatQ = 0.707F;

    Filter(Type type, float frequency, float q = FlatQ) : type(type), damping(1 / q) { Tune(frequency); }

    void Tune(float frequency)
    {
        step = std::tan(Tau / 2 * std::min(frequency, HighestFrequency) / SampleRate);
        scale = 1 / (1 + step * (step + damping));
    }

    Frame operator()(Frame input)
    {
        // The offset keeps a decaying state out of the denormal range, where arithmetic is a hundred times slower.
        const Frame high = (input + 1e-18F - (damping + step) * bandState - lowState) * scale;
        const Frame band = bandState + step * high;
        const Frame low = lowState + step * band;
        bandState = band + step * high + 1e-18F;
        lowState = low + step * band;
        switch (type) {
        case Type::LowPass:
            return low;
        case Type::HighPass:
            return high;
        case Type::BandPass:
            return band * damping;
        case Type::Boost:
            return input + band * damping * BoostGain;
        }
        return input;
    }

private:
    static constexpr float HighestFrequency = 0.45F * SampleRate;
    static constexpr float BoostGain = 2; ///< Three times the input at the centre: about 10 dB.

    Type type;
    float damping;
    float step = 0;
    float scale = 0;
    Frame bandState{0};
    Frame lowState{0};
};

} // namespace Bake::Sound
