#pragma once

#include <glm/vec2.hpp>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace Bake::Sound {

constexpr int SampleRate = 44100;
constexpr float Tau = 2 * std::numbers::pi_v<float>;

/// One instant of sound: x is the left channel, y the right. Full scale is 1.
using Frame = glm::vec2;

inline std::size_t FramesIn(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

inline float SecondsAt(std::size_t frame)
{
    return static_cast<float>(frame) / SampleRate;
}

inline float FromDecibels(float decibels)
{
    return std::pow(10.0F, decibels / 20);
}

/// The channel gains of equal power for a position from -1 (left) to 1 (right); both are 1 in the middle.
inline Frame Pan(float position)
{
    return {std::sqrt(1 - position), std::sqrt(1 + position)};
}

/// A stretch of stereo sound. A looping signal is a ring: whatever is mixed or rings on past its end comes round to its
/// start, so a loop has no seam by construction and needs no cross-fade.
struct Signal {
    std::vector<Frame> frames;
    bool loops = false;

    Signal(std::size_t length, bool loops) : frames(length), loops(loops) {}

    /// Adds `other` from frame `start` on. A signal that does not loop drops what falls past its end.
    void Mix(const Signal& other, std::size_t start = 0, Frame gain = Frame(1));
    void Scale(float gain);
    void FadeOut(float seconds);

    /// Replaces each frame by `effect(frame)`. On a loop the effect first hears the last `memory` seconds, so that it
    /// enters the start in the state in which it leaves the end.
    template <class Effect>
    void Apply(Effect effect, float memory)
    {
        for (std::size_t left = loops ? FramesIn(memory) : 0; left > 0; --left)
            effect(frames[frames.size() - 1 - (left - 1) % frames.size()]);
        for (Frame& frame : frames)
            frame = effect(frame);
    }
};

} // namespace Bake::Sound
