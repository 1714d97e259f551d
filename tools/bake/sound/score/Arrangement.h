#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/score/Performance.h"

#include <map>

namespace Bake::Sound {

/// The sections of a score, played out into the notes of each track.
class Arrangement {
public:
    explicit Arrangement(const Recipe& score);

    double Seconds() const { return bars * BeatsPerBar * beat; }
    float Beat() const { return static_cast<float>(beat); }
    std::span<const Note> NotesOf(const std::string& track) const { return tracks.at(track); }

private:
    /// Semitones above middle C, the bass first.
    using Chord = std::vector<int>;

    static constexpr int BeatsPerBar = 4;

    std::vector<Chord> ReadChords(const DataNode& names) const;
    void AddPart(const DataNode& part, int sectionBars, std::span<const Chord> chords);

    const Recipe& score;
    double beat;
    int bars = 0;
    std::map<std::string, std::vector<Note>> tracks;
};

} // namespace Bake::Sound
