/*
 * Bakes each clip of a recipe into a mono file of its own. RenderClip fills a blank signal with
 * layers and lines, adds reverb, folds it to mono and masters it; BakeSounds does this for the
 * clips in parallel and picks the format. Seeds come from the clips' names, so the order in which
 * clips are rendered does not change their sound.
 */
#include "bake/Baker.h"
#include "bake/sound/Encoding.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/dsp/Effects.h"
#include "bake/sound/score/Pattern.h"
#include "bake/sound/score/Performance.h"
#include "bake/sound/synth/InstrumentReader.h"
#include "bake/sound/synth/Voice.h"

namespace Bake::Sound {
namespace {

/// Short loops stay exact, since lossy coding would put a seam into a steady tone. In the long ones noise covers it.
constexpr float LongestExactLoop = 3;

// `loop` both gives the length and makes the clip loop; `length` is read only without it.
Signal Blank(const DataNode& clip)
{
    const DataNode* loop = clip.Find("loop");
    return {FramesIn(ReadPositive(loop ? *loop : clip.At("length"))), loop != nullptr};
}

void AddLayers(const DataNode& layers, std::uint32_t seed, Signal& signal)
{
    const Instrument instrument = ReadInstrument(layers);
    const std::size_t length = signal.frames.size();
    signal.Mix(signal.loops ? PlayDrone(instrument, length, seed) : PlayNote(instrument, 0, SecondsAt(length), seed));
}

void AddLine(const Recipe& recipe, const DataNode& line, std::uint32_t seed, Signal& signal)
{
    AllowKeys(line, {"instrument", "notes", "step", "gain"});
    const float step = ReadOptional(line["step"], 0.1F);
    const float gain = ReadOptional(line["gain"], 1);
    std::vector<Note> notes;
    for (const Pattern::Event& event : Pattern::Read(line.At("notes")).events) {
        if (event.kind != Pattern::Event::Kind::Pitch)
            line.Fail("only a score has chords");
        // Steps become seconds: with a step of 0.1, an event at 4 that lasts 2 starts at 0.4 s and
        // lasts 0.2 s.
        notes.push_back({static_cast<double>(step) * event.start, step * static_cast<float>(event.steps),
                         event.semitones, event.velocity * gain});
    }
    Perform(recipe.InstrumentOf(line), notes, seed, signal);
}

Signal RenderClip(const Recipe& recipe, const DataNode& clip)
{
    AllowKeys(clip, {"length", "loop", "loudness", "layers", "play", "reverb"});
    Signal signal = Blank(clip);
    std::uint32_t seed = SeedOf(clip.Key());
    if (const DataNode* layers = clip.Find("layers"))
        AddLayers(*layers, seed, signal);
    // Each line moves the seed on, so lines with the same instrument differ, and one added at the
    // end leaves the earlier ones alone.
    for (const DataNode& line : clip["play"].Items())
        AddLine(recipe, line, seed += SeedOf("line"), signal);
    // The second number goes to Reverb; the first is the share of its result that is added.
    if (const DataNode* reverb = clip.Find("reverb"))
        signal.Mix(Reverb(signal, ReadPositive((*reverb)[1])), 0, Frame(ReadPositive((*reverb)[0])));
    // Only the left channel is encoded, so both are averaged into it: 0.6 and 0.2 give 0.4. Master
    // follows, so that it measures what is written.
    for (Frame& frame : signal.frames)
        frame = Frame((frame.x + frame.y) / 2);
    Master(signal, clip);
    return signal;
}

void BakeSounds(Job& job)
{
    const Recipe recipe(job);
    AllowKeys(recipe.Root(), {"use", "instruments", "clips"});
    const DataNode& clips = recipe.Root().At("clips");
    ParallelFor(clips.Size(), [&](std::size_t index) {
        const Signal signal = RenderClip(recipe, clips[index]);
        const std::string path = job.Path() + "/" + clips[index].Key();
        // A loop of exactly 3 s still becomes WAV; a clip that does not loop becomes Ogg however
        // short it is.
        if (signal.loops && signal.frames.size() <= FramesIn(LongestExactLoop))
            job.Write(path + ".wav", EncodeWav(signal));
        else
            job.Write(path + ".ogg", EncodeOgg(signal, Channels::Mono));
    });
}

const Baker SoundsBaker{".sounds.yaml", BakeSounds};

} // namespace
} // namespace Bake::Sound
