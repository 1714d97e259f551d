#include "bake/sound/synth/Oscillator.h"

namespace Bake::Sound {
namespace {

float Fraction(double phase)
{
    return static_cast<float>(phase - static_cast<double>(static_cast<std::int64_t>(phase)));
}

/// A rising ramp whose jump is rounded off by a parabola one sample wide on each side, which removes most aliasing.
float Saw(float position, float step)
{
    const float ramp = 2 * position - 1;
    if (position < step)
        return ramp + (1 - position / step) * (1 - position / step);
    if (position > 1 - step)
        return ramp - (1 + (position - 1) / step) * (1 + (position - 1) / step);
    return ramp;
}

} // namespace

float NoiseAt(std::uint32_t seed, std::uint64_t position)
{
    std::uint64_t bits = (position + (std::uint64_t{seed} << 32U) + 1) * 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return static_cast<float>(static_cast<std::int32_t>(bits >> 32U)) * 0x1p-31F;
}

Oscillator::Oscillator(const Layer& layer, std::uint32_t seed, double phase, std::size_t period)
    : layer(&layer), seed(seed), period(period), phase(phase)
{
}

float Oscillator::Next(double step, float fmIndex)
{
    const float sample = Sample(static_cast<float>(step), fmIndex);
    phase += step;
    if (++frame == period)
        frame = 0;
    return sample;
}

float Oscillator::Sample(float step, float fmIndex)
{
    const float position = Fraction(phase);
    switch (layer->wave) {
    case Wave::Sine:
        if (layer->fmRatio > 0)
            return std::sin(Tau * position + fmIndex * std::sin(Tau * Fraction(phase * layer->fmRatio)));
        return std::sin(Tau * position);
    case Wave::Triangle:
        return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5F);
    case Wave::Saw:
        return Saw(position, step);
    case Wave::Square:
        return Saw(position, step) - Saw(Fraction(phase + layer->width), step);
    case Wave::Noise:
        return NoiseAt(seed, frame);
    case Wave::Crackle:
        return Crackle(step);
    case Wave::Engine:
        return Engine();
    }
    return 0;
}

/// Clicks of any size at random instants, one a cycle on average.
float Oscillator::Crackle(float step) const
{
    return std::abs(NoiseAt(seed, frame)) < step ? NoiseAt(~seed, frame) : 0;
}

/// The pressure in an exhaust over one four-stroke cycle: a pulse for each cylinder, with the hiss of gas riding on it.
/// Unequal cylinders put energy between the harmonics of the firing frequency, which is heard as burble.
float Oscillator::Engine()
{
    const std::size_t count = layer->cylinders.size();
    const double firings = phase * static_cast<double>(count);
    const float position = Fraction(firings);
    const float rise = position / layer->width;
    const float pulse = rise * std::exp(1 - rise) * (1 - position);

    if (const auto current = static_cast<std::size_t>(firings); current != firing) {
        firing = current;
        firingStrength = layer->cylinders[firing % count] * (1 + layer->roughness * NoiseAt(~seed, frame));
    }
    return pulse * firingStrength * (1 + layer->grit * NoiseAt(seed, frame));
}

} // namespace Bake::Sound
