/*
 * Adds sounds into a signal and changes its level in place.
 */
#include "bake/sound/dsp/Signal.h"

#include <algorithm>

namespace Bake::Sound {

void Signal::Mix(const Signal& other, std::size_t start, Frame gain)
{
    for (std::size_t done = 0; done < other.frames.size();) {
        const std::size_t at = loops ? (start + done) % frames.size() : start + done;
        if (at >= frames.size())
            return;
        // Each run stops at whichever end comes first: 250 frames mixed at 80 into a loop of 100
        // go in as runs of 20, 100, 100 and 30.
        const std::size_t count = std::min(other.frames.size() - done, frames.size() - at);
        for (std::size_t i = 0; i < count; ++i)
            frames[at + i] += other.frames[done + i] * gain;
        done += count;
    }
}

void Signal::Scale(float gain)
{
    for (Frame& frame : frames)
        frame *= gain;
}

void Signal::FadeOut(float seconds)
{
    const std::size_t count = std::min(FramesIn(seconds), frames.size());
    // Counts back from the end, so the last frame becomes exactly 0.
    for (std::size_t i = 0; i < count; ++i)
        frames[frames.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

} // namespace Bake::Sound
