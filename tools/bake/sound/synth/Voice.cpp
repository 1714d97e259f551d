/*
 * Renders an instrument to sampled sound, either as one note with its tail or as a loop that joins
 * up with itself. Each partial of a layer gets a Voice, which sums its oscillator copies, filters
 * and drives them and scales the result by a level; the entry points mix these strands. Pitch,
 * filters and level are worked out once per control block. The seed goes up by one per partial, so
 * adding or reordering layers changes the chance in those that follow.
 */
#include "bake/sound/synth/Voice.h"

#include "bake/sound/synth/Oscillator.h"

namespace Bake::Sound {
namespace {

/// Sweeps and wobbles move once in this many frames. It divides a hundredth of a second, and so the length of a loop.
constexpr std::size_t ControlBlock = 21;

/// What is left after `time` of something that takes `duration` to fall by 60 dB.
float Fall(float time, float duration)
{
    // A negative time counts as 0, so nothing is lost before the fall begins. At `time` equal to
    // `duration` a thousandth is left. `duration` has to be above 0.
    return FromDecibels(-60 * std::max(time, 0.0F) / duration);
}

/// One partial of a layer while it sounds.
class Voice {
public:
    /// `period` is the length of the loop in frames, or 0 for a note.
    Voice(const Layer& layer, float ratio, float transposition, std::size_t period, std::uint32_t seed)
        : layer(layer),
          ratio(ratio * transposition),
          filterRatio(std::pow(transposition, layer.follow)),
          period(period),
          seed(seed)
    {
        for (int i = 0; i < layer.unison; ++i)
            AddCopy(i);
        for (const Layer::Stage& stage : layer.filters)
            filters.emplace_back(stage.type, stage.frequency.At(0), stage.q);
    }

    /// `envelope` gives the level for a time in seconds.
    template <class Envelope>
    Signal Render(std::size_t length, Envelope envelope)
    {
        Signal signal(length, false);
        float level = 0;
        for (std::size_t start = 0; start < length; start += ControlBlock) {
            const float time = SecondsAt(period > 0 ? start % period : start);
            Retune(time);
            const float target = envelope(time) * layer.gain.At(time) * Tremolo(time);
            // The level runs in a straight line to its target over the block, since a jump between
            // blocks would click. It starts from 0, so the first block is a short fade in.
            const float slope = (target - level) / ControlBlock;
            for (std::size_t i = start; i < std::min(start + ControlBlock, length); ++i, level += slope)
                signal.frames[i] = Next() * level;
        }
        return signal;
    }

private:
    struct Copy {
        Oscillator oscillator;
        float ratio;
        Frame gain;
        double step = 0;
    };

    /// Copies in unison are spread evenly in pitch and from left to right, and start out of phase with each other.
    void AddCopy(int index)
    {
        const auto count = static_cast<float>(layer.unison);
        // Runs from -1 to 1: three copies get -1, 0 and 1. A single copy stays in the middle,
        // which also avoids a division by 0. With a detune of 12 the outer copies lie 12 cents
        // below and above.
        const float spread = layer.unison > 1 ? 2 * static_cast<float>(index) / (count - 1) - 1 : 0;
        const double phase = layer.unison > 1 || period > 0 ? std::abs(NoiseAt(seed, index)) : 0;
        // Copies out of phase add up in power rather than in level, hence the square root.
        copies.push_back({Oscillator(layer, seed * 31 + index, phase, period), std::exp2(spread * layer.detune / 1200),
                          Pan(0.9F * spread) / std::sqrt(count)});
    }

    double FitToLoop(double frequency) const
    {
        // In a loop of 2 seconds, 100.3 Hz would make 200.6 cycles; it becomes 201 cycles, or
        // 100.5 Hz. Below a quarter of a hertz the same loop rounds to 0 and the movement stands
        // still.
        const double seconds = static_cast<double>(period) / SampleRate;
        return period > 0 ? std::round(frequency * seconds) / seconds : frequency;
    }

    float Swing(float rate, float time) const { return std::sin(Tau * static_cast<float>(FitToLoop(rate)) * time); }

    // Only ever lowers the level: a depth of 0.4 moves it between 0.6 and 1.
    float Tremolo(float time) const { return 1 - layer.tremolo.depth * (1 - Swing(layer.tremolo.rate, time)) / 2; }

    /// Vibrato grows in over a note, as a player's does. Drift is a few wobbles at unrelated rates.
    float Bend(float time) const
    {
        constexpr float VibratoOnset = 0.4F;
        // A loop has no beginning to grow in from, and its end must match its start, so there the
        // vibrato is at full depth throughout.
        const float onset = period > 0 ? 1 : std::min(time / VibratoOnset, 1.0F);
        float bend = layer.vibrato.depth * onset * Swing(layer.vibrato.rate, time);
        if (layer.drift > 0) {
            // The seed moves the rates by up to a fifth, so that partials do not drift together.
            for (const float rate : {1.3F, 3.1F, 7.3F, 17.9F, 41.0F})
                bend += layer.drift / 2 * Swing(rate * (1 + NoiseAt(seed, 0) / 5), time);
        }
        return 1 + bend;
    }

    void Retune(float time)
    {
        const float frequency = layer.frequency.At(time) * ratio;
        const double bend = Bend(time);
        // Each copy is fitted after its detuning, or the detuned ones would not close the loop.
        // The bend comes after the fitting, which would otherwise round small bends away.
        for (Copy& copy : copies)
            copy.step = FitToLoop(frequency * copy.ratio) * bend / SampleRate;
        for (std::size_t i = 0; i < filters.size(); ++i)
            filters[i].Tune(layer.filters[i].frequency.At(time) * filterRatio);
        fmIndex = layer.fmIndex.At(time);
    }

    Frame Next()
    {
        // Oscillators and filters carry state from frame to frame, so frames have to be asked for
        // in order. Drive comes before the envelope, so its distortion does not fade with the
        // level.
        Frame frame(0);
        for (Copy& copy : copies)
            frame += copy.gain * copy.oscillator.Next(copy.step, fmIndex);
        for (Filter& filter : filters)
            frame = filter(frame);
        if (layer.drive > 0)
            frame = {std::tanh(frame.x * layer.drive), std::tanh(frame.y * layer.drive)};
        return frame;
    }

    const Layer& layer;
    float ratio;
    float filterRatio;
    std::size_t period;
    std::uint32_t seed;
    std::vector<Copy> copies;
    std::vector<Filter> filters;
    float fmIndex = 0;
};

Signal PlayPartial(const Layer& layer, const Layer::Partial& partial, int semitones, float length, std::uint32_t seed)
{
    const float decay = partial.decay > 0 ? partial.decay : layer.decay;
    const float decayStart = layer.attack + layer.hold;
    const bool isStruck = decay > 0 && layer.sustain == 0;
    const auto envelope = [&](float time) {
        // Full until the decay starts, then falling towards the sustain level; with a sustain of
        // 0.5 it is at 0.5005 after one decay time.
        const float body = decay > 0 ? std::lerp(layer.sustain, 1.0F, Fall(time - decayStart, decay)) : 1;
        const float tail = isStruck ? 1 : Fall(time - length, layer.release);
        return partial.gain * std::min(time / layer.attack, 1.0F) * body * tail;
    };
    Voice voice(layer, partial.ratio, std::exp2(static_cast<float>(semitones) / 12), 0, seed);
    // With an attack of 0.01, no hold and a decay of 1.5, a struck partial lasts 1.51 seconds,
    // even for a note held for 0.1.
    return voice.Render(FramesIn(isStruck ? decayStart + decay : length + layer.release), envelope);
}

} // namespace

Signal PlayNote(const Instrument& instrument, int semitones, float length, std::uint32_t seed)
{
    Signal note(0, false);
    for (const Layer& layer : instrument) {
        for (const Layer::Partial& partial : layer.partials) {
            const Signal strand = PlayPartial(layer, partial, semitones, length, ++seed);
            // Strands differ in length and start, so the note grows to hold the longest before
            // mixing.
            note.frames.resize(std::max(note.frames.size(), FramesIn(layer.at) + strand.frames.size()));
            note.Mix(strand, FramesIn(layer.at));
        }
    }
    return note;
}

Signal PlayDrone(const Instrument& instrument, std::size_t period, std::uint32_t seed)
{
    // Rendered first and then cut off, so that the fade in from level 0 and the filters' start are
    // not heard each time the loop comes round.
    const std::size_t settling = FramesIn(0.3);
    Signal loop(period, true);
    for (const Layer& layer : instrument) {
        for (const Layer::Partial& partial : layer.partials) {
            Voice voice(layer, partial.ratio, 1, period, ++seed);
            Signal strand = voice.Render(settling + period, [&](float) { return partial.gain; });
            strand.frames.erase(strand.frames.begin(), strand.frames.begin() + static_cast<std::ptrdiff_t>(settling));
            loop.Mix(strand);
        }
    }
    return loop;
}

} // namespace Bake::Sound
