#pragma once

#include "bake/sound/dsp/Filter.h"
#include "bake/sound/synth/Sweep.h"

#include <cstdint>

namespace Bake::Sound {

constexpr float MiddleC = 261.6256F;

enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle, Engine };

/// One strand of a sound: a wave through filters, an overdrive and an envelope. Frequencies are those heard when
/// middle C is played; other notes transpose them. docs/sound.md describes each field.
struct Layer {
    struct Wobble {
        float rate = 0;
        float depth = 0;
    };

    struct Stage {
        Filter::Type type = Filter::Type::LowPass;
        Sweep frequency{1000};
        float q = Filter::FlatQ;
    };

    struct Partial {
        float ratio = 1;
        float gain = 1;
        float decay = 0; ///< 0 takes the layer's.
    };

    Wave wave = Wave::Sine;
    Sweep frequency{MiddleC};
    std::vector<Partial> partials{{}};
    float width = 0.5F;
    float fmRatio = 0;
    Sweep fmIndex{1};
    int unison = 1;
    float detune = 0;
    Wobble vibrato;
    float drift = 0;

    std::vector<float> cylinders{1};
    float roughness = 0;
    float grit = 0;

    std::vector<Stage> filters;
    float follow = 0;
    float drive = 0;

    float at = 0;
    float attack = 0.002F;
    float hold = 0;
    float decay = 0;
    float sustain = 0;
    float release = 0.02F;
    Sweep gain{1};
    Wobble tremolo;
};

using Instrument = std::vector<Layer>;

} // namespace Bake::Sound
