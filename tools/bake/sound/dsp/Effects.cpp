#include "bake/sound/dsp/Effects.h"

#include "bake/sound/dsp/Filter.h"

#include <array>

namespace Bake::Sound {
namespace {

class DelayLine {
public:
    explicit DelayLine(std::size_t length) : frames(length) {}

    Frame Oldest() const { return frames[position]; }

    void Push(Frame frame)
    {
        frames[position] = frame;
        if (++position == frames.size())
            position = 0;
    }

    /// Uses the line as an all-pass filter, which smears a click without colouring it.
    Frame Diffuse(Frame input)
    {
        constexpr float Feedback = 0.62F;
        const Frame delayed = Oldest();
        const Frame fed = input + delayed * Feedback;
        Push(fed);
        return delayed - fed * Feedback;
    }

private:
    std::vector<Frame> frames;
    std::size_t position = 0;
};

/// A feedback delay network. The lines feed each other through a Householder reflection, which loses no energy, so the
/// decay is set by one gain a line. Their lengths are primes, so that their echoes never pile up into a pitch.
class Room {
public:
    explicit Room(float decay)
    {
        for (std::size_t i = 0; i < Lines; ++i) {
            lines.emplace_back(Lengths[i]);
            gains[i] = FromDecibels(-60 * SecondsAt(Lengths[i]) / decay);
        }
    }

    Frame operator()(Frame input)
    {
        input = lowCut(input);
        for (DelayLine& diffuser : diffusers)
            input = diffuser.Diffuse(input);

        Frame sum(0);
        for (std::size_t i = 0; i < Lines; ++i) {
            dulled[i] += (lines[i].Oldest() * gains[i] - dulled[i]) * Brightness;
            sum += dulled[i];
        }
        for (std::size_t i = 0; i < Lines; ++i)
            lines[i].Push(dulled[i] - sum * (2.0F / Lines) + (i % 2 == 0 ? input : Frame(-input.y, input.x)));
        return (dulled[0] - dulled[1] + dulled[2] + dulled[3] - dulled[4] + dulled[5] - dulled[6] - dulled[7]) * Level;
    }

private:
    static constexpr std::size_t Lines = 8;
    static constexpr std::array<std::size_t, Lines> Lengths{1123, 1451, 1777, 2131, 2539, 2971, 3457, 3989};
    static constexpr float Brightness = 0.7F;
    static constexpr float Level = 0.25F;

    Filter lowCut{Filter::Type::HighPass, 220};
    std::array<DelayLine, 4> diffusers{DelayLine(149), DelayLine(211), DelayLine(379), DelayLine(557)};
    std::vector<DelayLine> lines;
    std::array<float, Lines> gains{};
    std::array<Frame, Lines> dulled{};
};

class PingPong {
public:
    /// After this many echoes the sound has fallen by more than 60 dB.
    static constexpr float AudibleEchoes = 10;

    explicit PingPong(float delay) : line(FramesIn(delay)) {}

    Frame operator()(Frame input)
    {
        const Frame echo = highCut(line.Oldest());
        line.Push({(input.x + input.y) / 2 + echo.y * Feedback, echo.x * Feedback});
        return echo;
    }

private:
    static constexpr float Feedback = 0.48F;

    DelayLine line;
    Filter highCut{Filter::Type::LowPass, 4200};
};

} // namespace

Signal Reverb(Signal dry, float decay)
{
    dry.Apply(Room(decay), 1.5F * decay);
    return dry;
}

Signal Echo(Signal dry, float delay)
{
    dry.Apply(PingPong(delay), PingPong::AudibleEchoes * delay);
    return dry;
}

void RemoveOffset(Signal& signal)
{
    constexpr float LowestHeard = 24;
    constexpr float Settling = 0.25F;
    signal.Apply(Filter(Filter::Type::HighPass, LowestHeard), Settling);
}

} // namespace Bake::Sound
