/*
 * Turns a score into timed notes for each track. The constructor walks the sections in order,
 * reads the chords of each and hands its other entries to AddPart, which expands the named
 * patterns and appends notes to the track of the same name. The running count of bars carries the
 * time from one section to the next.
 */
#include "bake/sound/score/Arrangement.h"

#include "bake/sound/score/Pattern.h"
#include "bake/sound/synth/InstrumentReader.h"

#include <fmt/format.h>

#include <sstream>

namespace Bake::Sound {
namespace {

using Event = Pattern::Event;

/// A note ends this share of a step early, so that repeated notes are heard apart.
constexpr double Gap = 0.2;

/// The words of a text, with "word*3" standing for three of them.
std::vector<std::string> ReadNames(const DataNode& node)
{
    std::vector<std::string> names;
    std::istringstream words(node.AsString());
    for (std::string word; words >> word;) {
        const std::size_t star = word.find('*');
        // atoi returns 0 when no number follows the star, which the check below turns into an
        // error.
        const int times = star == std::string::npos ? 1 : std::atoi(word.c_str() + star + 1);
        if (times < 1)
            node.Fail(fmt::format("'{}' needs a count after its star", word));
        names.insert(names.end(), times, word.substr(0, star));
    }
    if (names.empty())
        node.Fail("expected one or more names");
    return names;
}

/// The patterns that a part names, end to end and over again until they fill `steps` exactly.
std::vector<Event> ReadEvents(const Recipe& score, const DataNode& part, int steps)
{
    const std::vector<std::string> names = ReadNames(part);
    std::vector<Event> events;
    int filled = 0;
    // A round of the list, once begun, is finished. Two patterns of 16 steps fill a section of 64
    // in two rounds, but in one of 48 they reach 64 and fail below.
    for (std::size_t i = 0; filled < steps || i % names.size() != 0; ++i) {
        const DataNode& source = score.Find("patterns", names[i % names.size()], part);
        const Pattern pattern = Pattern::Read(source);
        // A pattern without steps would never move `filled` on, and whole bars keep the patterns
        // that follow aligned with the chords.
        if (pattern.steps == 0 || pattern.steps % StepsPerBar != 0)
            source.Fail(fmt::format("{} steps are not whole bars", pattern.steps));
        for (Event event : pattern.events) {
            event.start += filled;
            events.push_back(event);
        }
        filled += pattern.steps;
    }
    if (filled != steps)
        part.Fail("the patterns overrun their section");
    return events;
}

/// What an event's own semitones are counted from: once for each note that it plays.
std::vector<int> BasesOf(const Event& event, const std::vector<int>& chord, const DataNode& part)
{
    if (event.kind == Event::Kind::Pitch)
        return {0};
    // The bass is left out, so a chord of one note plays nothing here. ReadChords refuses an empty
    // chord, so there is a first note to skip.
    if (event.kind == Event::Kind::Chord)
        return {chord.begin() + 1, chord.end()};
    if (event.tone >= std::ssize(chord))
        part.Fail(fmt::format("a chord has no tone {}", event.tone));
    return {chord[event.tone]};
}

} // namespace

Arrangement::Arrangement(const Recipe& score) : score(score), beat(60.0 / ReadPositive(score.Root().At("tempo")))
{
    // AddPart accepts only the names entered here, so this comes before the sections.
    for (const DataNode& track : score.Root().At("tracks").Items())
        tracks.try_emplace(track.Key());
    for (const DataNode& section : score.Root().At("arrangement").Items()) {
        const auto sectionBars = static_cast<int>(ReadPositive(section.At("bars")));
        const std::vector<Chord> chords = ReadChords(section.At("chords"));
        for (const DataNode& part : section.Items()) {
            if (part.Key() != "bars" && part.Key() != "chords")
                AddPart(part, sectionBars, chords);
        }
        // Added last, since AddPart takes `bars` as the number of bars before this section.
        bars += sectionBars;
    }
    if (bars == 0)
        score.Root().Fail("the arrangement is empty");
}

std::vector<Arrangement::Chord> Arrangement::ReadChords(const DataNode& names) const
{
    std::vector<Chord> chords;
    for (const std::string& name : ReadNames(names)) {
        const DataNode& source = score.Find("chords", name, names);
        Chord& chord = chords.emplace_back();
        // Only the pitches count: "C3 E4 G4" gives {-12, 4, 7}, whatever the lengths.
        for (const Event& event : Pattern::Read(source).events)
            chord.push_back(event.semitones);
        if (chord.empty())
            source.Fail("a chord needs notes");
    }
    return chords;
}

void Arrangement::AddPart(const DataNode& part, int sectionBars, std::span<const Chord> chords)
{
    const auto track = tracks.find(part.Key());
    if (track == tracks.end())
        part.Fail(fmt::format("'{}' is not among the tracks", part.Key()));
    const double step = beat * BeatsPerBar / StepsPerBar;
    for (const Event& event : ReadEvents(score, part, sectionBars * StepsPerBar)) {
        // At tempo 120 a step is 0.125 s, so step 18 of a section with 4 bars before it starts at
        // (64 + 18) * 0.125 = 10.25 s.
        const double start = (bars * StepsPerBar + event.start) * step;
        const auto length = static_cast<float>((event.steps - Gap) * step);
        // The chord is that of the bar in which the event starts, even if the note is held beyond
        // it. The chords start over when the section has more bars than chords.
        for (const int base : BasesOf(event, chords[event.start / StepsPerBar % chords.size()], part))
            track->second.push_back({start, length, base + event.semitones, event.velocity});
    }
}

} // namespace Bake::Sound
