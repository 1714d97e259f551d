#pragma once

#include "engine/base/DataNode.h"

#include <vector>

namespace Bake::Sound {

constexpr int StepsPerBar = 16;

/// A line of notes on a grid of steps, in the notation of docs/sound.md.
struct Pattern {
    struct Event {
        enum class Kind { Pitch, ChordTone, Chord };

        Kind kind = Kind::Pitch;
        int tone = 0;      ///< Which tone of the chord; 0 is its bass.
        int semitones = 0; ///< Above middle C, or above the chord's tone.
        float velocity = 1;
        int start = 0;
        int steps = 1;
    };

    std::vector<Event> events;
    int steps = 0;

    /// Throws a DataError on an unknown sign, or on a bar line that falls inside a bar.
    static Pattern Read(const DataNode& node);
};

} // namespace Bake::Sound
