/*
 * Measures finished signals and judges them. Loudness filters a signal, gathers its power in
 * blocks and averages the loud ones; SetLoudness turns the distance to a target into one gain.
 * FindFlaw works on unweighted peaks and on the shape of the waveform instead, and reports the
 * first flaw it meets.
 */
#include "bake/sound/dsp/Meter.h"

#include "bake/sound/dsp/Filter.h"

#include <fmt/format.h>

#include <span>

namespace Bake::Sound {
namespace {

/// Resampling and lossy coding both overshoot a little.
constexpr float Ceiling = 0.95F;

float Magnitude(Frame frame)
{
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

float Peak(std::span<const Frame> frames)
{
    float peak = 0;
    for (const Frame& frame : frames)
        peak = std::max(peak, Magnitude(frame));
    return peak;
}

std::vector<float> WeightedBlockPowers(const Signal& signal)
{
    constexpr std::size_t Block = SampleRate / 10;
    constexpr float PresenceLift = 0.58F; // 4 dB
    Filter rumble(Filter::Type::HighPass, 38, 0.5F);
    Filter presence(Filter::Type::LowPass, 3000, 0.5F);
    // The extra block takes the frames left over after the last whole tenth of a second; without
    // it the index i / Block would run past the end.
    std::vector<float> powers(signal.frames.size() / Block + 1);
    for (std::size_t i = 0; i < signal.frames.size(); ++i) {
        const Frame heard = rumble(signal.frames[i]);
        const Frame weighted = heard + (heard - presence(heard)) * PresenceLift;
        powers[i / Block] += (weighted.x * weighted.x + weighted.y * weighted.y) / (2 * Block);
    }
    return powers;
}

/// A click is a sharp bend in the waveform. The seam may bend no more sharply than the sound around it does.
bool ClicksAtSeam(const std::vector<Frame>& frames)
{
    // The modulo joins the two ends, so the bends at 0 and at `last` reach across the seam.
    const auto bendAt = [&](std::size_t i) {
        const std::size_t count = frames.size();
        return Magnitude(frames[(i + count - 1) % count] - 2.0F * frames[i] + frames[(i + 1) % count]);
    };
    const std::size_t last = frames.size() - 1;
    float nearby = 0;
    for (std::size_t i = 1; i < std::min(FramesIn(0.05), last); ++i)
        nearby = std::max({nearby, bendAt(i), bendAt(last - i)});
    // The added 0.0001 keeps a loop that is almost flat around its seam from failing over tiny
    // bends.
    return std::max(bendAt(0), bendAt(last)) > 1.5F * nearby + FromDecibels(-80);
}

bool IsCutOff(std::span<const Frame> frames)
{
    return Peak(frames.last(std::min(FramesIn(0.02), frames.size()))) > FromDecibels(-36);
}

} // namespace

float Loudness(const Signal& signal)
{
    const std::vector<float> powers = WeightedBlockPowers(signal);
    // A tenth of the power is 10 dB down. The loudest block passes its own gate, so `count`
    // reaches at least 1.
    const float gate = std::ranges::max(powers) / 10;
    float sum = 0;
    float count = 0;
    for (const float power : powers) {
        if (power >= gate) {
            sum += power;
            ++count;
        }
    }
    return 10 * std::log10(sum / count);
}

void SetLoudness(Signal& signal, float loudness)
{
    constexpr float Silence = -120;
    // The logarithm of no power at all is minus infinity, which would ask for an endless gain.
    // Going from -26 to -20 takes a gain of about 2.
    if (const float now = Loudness(signal); now > Silence)
        signal.Scale(FromDecibels(loudness - now));
}

std::optional<std::string> FindFlaw(const Signal& signal)
{
    const float peak = Peak(signal.frames);
    if (peak < FromDecibels(-60))
        return "it is silent";
    if (peak > Ceiling)
        return fmt::format("it clips: lower its loudness by {:.1f} dB", 20 * std::log10(peak / Ceiling));
    if (signal.loops && ClicksAtSeam(signal.frames))
        return "it clicks where it loops";
    if (!signal.loops && IsCutOff(signal.frames))
        return "it is cut off while it still sounds: make it longer";
    return std::nullopt;
}

} // namespace Bake::Sound
