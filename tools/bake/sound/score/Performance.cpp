/*
 * Mixes notes into a signal, keeping each synthesised sound by pitch and length for reuse within
 * one call.
 */
#include "bake/sound/score/Performance.h"

#include "bake/sound/synth/Voice.h"

#include <map>

namespace Bake::Sound {

void Perform(const Instrument& instrument, std::span<const Note> notes, std::uint32_t seed, Signal& signal)
{
    constexpr std::uint32_t SeedsPerNote = 1009;
    std::map<std::pair<int, float>, Signal> played;
    for (const Note& note : notes) {
        const std::pair key{note.semitones, note.length};
        // The seed moves on only when a note is synthesised. Velocity is not part of the key,
        // because it is applied as a gain while mixing.
        if (!played.contains(key))
            played.emplace(key, PlayNote(instrument, note.semitones, note.length, seed += SeedsPerNote));
        signal.Mix(played.at(key), FramesIn(note.start), Frame(note.velocity));
    }
}

} // namespace Bake::Sound
