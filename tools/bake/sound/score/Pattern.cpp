/*
 * Reads the text notation into events on a grid of steps. Parser eats its text from the front,
 * sign by sign, while pattern.steps serves as the cursor: rests, ties and notes move it on, and
 * bar lines only check it.
 */
#include "bake/sound/score/Pattern.h"

#include <fmt/format.h>

namespace Bake::Sound {
namespace {

using Event = Pattern::Event;

constexpr int Octave = 12;
constexpr float SoftVelocity = 0.5F;

class Parser {
public:
    explicit Parser(const DataNode& node) : node(node), text(node.AsString()) {}

    Pattern Parse()
    {
        while (!text.empty()) {
            if (Take('|'))
                CheckBarLine();
            else if (Take('.'))
                pattern.steps += Length();
            else if (Take('-'))
                Tie();
            else if (!Take(' ') && !Take('\n'))
                AddEvent();
        }
        return pattern;
    }

private:
    bool Take(char sign)
    {
        const bool found = text.starts_with(sign);
        text.remove_prefix(found ? 1 : 0);
        return found;
    }

    bool AtDigit() const { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

    int Digit()
    {
        if (!AtDigit())
            node.Fail(fmt::format("cannot read the notes at '{:.12}'", text));
        const int digit = text[0] - '0';
        text.remove_prefix(1);
        return digit;
    }

    int Length()
    {
        // At most two digits are read: ":12" is 12 steps, and without a colon the length is 1.
        if (!Take(':'))
            return 1;
        const int first = Digit();
        return AtDigit() ? first * 10 + Digit() : first;
    }

    void CheckBarLine() const
    {
        // Zero steps pass too, so a text may begin with a bar line.
        if (const int over = pattern.steps % StepsPerBar; over != 0)
            node.Fail(fmt::format("the bar line before '{:.12}' falls {} steps into a bar", text, over));
    }

    void Tie()
    {
        if (pattern.events.empty())
            node.Fail("a tie needs a note before it");
        pattern.steps += Length();
        // Counted from the note's start, so rests before the tie are absorbed: "C4 . -:2" makes
        // one note of 4 steps.
        pattern.events.back().steps = pattern.steps - pattern.events.back().start;
    }

    void AddEvent()
    {
        Event event = Sign();
        while (Take('\''))
            event.semitones += Octave;
        event.start = pattern.steps;
        event.steps = Length();
        pattern.steps += event.steps;
        pattern.events.push_back(event);
    }

    Event Sign()
    {
        // The index of a letter is its distance from C in semitones, with spaces for the black
        // keys. Parse takes spaces out of the text before it gets here, so none is looked up as a
        // note.
        constexpr std::string_view Scale = "C D EF G A B";
        if (Take('x'))
            return {};
        if (Take('o'))
            return {.velocity = SoftVelocity};
        if (Take('*'))
            return {.kind = Event::Kind::Chord};
        const std::size_t letter = Scale.find(text[0]);
        // What is left must be a digit that names a chord tone; Digit fails on any other sign.
        if (letter == std::string_view::npos)
            return {.kind = Event::Kind::ChordTone, .tone = Digit()};
        text.remove_prefix(1);
        const int accidental = Take('#') ? 1 : Take('b') ? -1 : 0;
        // "F#3" gives 5 + 1 - 12 = -6.
        return {.semitones = static_cast<int>(letter) + accidental + (Digit() - 4) * Octave};
    }

    const DataNode& node;
    std::string_view text;
    Pattern pattern;
};

} // namespace

Pattern Pattern::Read(const DataNode& node)
{
    return Parser(node).Parse();
}

} // namespace Bake::Sound
