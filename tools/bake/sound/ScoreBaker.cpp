/*
 * Bakes a score into a looping stereo Ogg file. A Mixer first gathers the dips, then renders one
 * track at a time into a shared stem and adds it to the mix and to the echo and reverb sends. The
 * two effects run once, at the end, and Master brings the sum to the score's own loudness.
 */
#include "bake/Baker.h"
#include "bake/sound/Encoding.h"
#include "bake/sound/dsp/Effects.h"
#include "bake/sound/dsp/Meter.h"
#include "bake/sound/score/Arrangement.h"
#include "bake/sound/synth/InstrumentReader.h"

namespace Bake::Sound {
namespace {

/// Mixes the tracks of a score into one loop. Each track is set to its own loudness, so a change of instrument never
/// upsets the balance, and all share one echo and one room.
class Mixer {
public:
    // The sends and the stem start as copies of the silent mix, which gives them its length and
    // looping. This relies on `arrangement` and `mix` being declared before them.
    explicit Mixer(const Recipe& score)
        : score(score),
          arrangement(score),
          mix(FramesIn(arrangement.Seconds()), true),
          echoSend(mix),
          reverbSend(mix),
          stem(mix),
          dips(mix.frames.size())
    {
    }

    Signal Mix() &&
    {
        constexpr float DottedEighth = 0.75F;
        constexpr Frame EchoesInRoom(0.4F);
        const auto tracks = score.Root().At("tracks").Items();
        for (const DataNode& track : tracks) {
            // `ducks` marks a track that others yield to, while `duck` says how far a track
            // yields. All dips must be known before the first track is rendered, since a later
            // track may cause them.
            if (const DataNode* ducks = track.Find("ducks"); ducks && ducks->AsBool())
                AddDips(arrangement.NotesOf(track.Key()));
        }
        for (const DataNode& track : tracks)
            AddTrack(track);

        const Signal echoes = Echo(std::move(echoSend), DottedEighth * arrangement.Beat());
        mix.Mix(echoes);
        reverbSend.Mix(echoes, 0, EchoesInRoom);
        mix.Mix(Reverb(std::move(reverbSend), ReadPositive(score.Root().At("reverb"))));
        return std::move(mix);
    }

private:
    /// Other tracks make way for each of these notes and swell back before the next beat: the pump of dance music.
    void AddDips(std::span<const Note> notes)
    {
        constexpr float Onset = 0.006F;
        const float recovery = 0.7F * arrangement.Beat();
        for (const Note& note : notes) {
            const std::size_t start = FramesIn(note.start);
            for (std::size_t i = 0; i < FramesIn(recovery); ++i) {
                const float time = SecondsAt(i);
                // Climbs to 1 in about 6 ms, then falls along half a cosine: with a beat of 0.5 s,
                // recovery is 0.35 s and the dip is down to 0.5 after 0.175 s.
                const float dip = std::min(time / Onset, (1 + std::cos(Tau / 2 * time / recovery)) / 2);
                // A note near the end also dips the start of the loop. Overlapping notes keep the
                // deeper dip instead of adding up.
                float& deepest = dips[(start + i) % dips.size()];
                deepest = std::max(deepest, dip * note.velocity);
            }
        }
    }

    void AddTrack(const DataNode& track)
    {
        AllowKeys(track, {"instrument", "loudness", "pan", "reverb", "echo", "duck", "ducks"});
        std::ranges::fill(stem.frames, Frame(0));
        Perform(score.InstrumentOf(track), arrangement.NotesOf(track.Key()), SeedOf(track.Key()), stem);
        const float duck = ReadOptional(track["duck"], 0);
        for (std::size_t i = 0; i < dips.size(); ++i)
            stem.frames[i] *= 1 - duck * dips[i];
        // Comes after the ducking, so that the loudness is that of the ducked track, and before
        // the sends, so that echo and reverb follow it.
        SetLoudness(stem, track.At("loudness").AsFloat());

        mix.Mix(stem, 0, Pan(std::clamp(ReadOptional(track["pan"], 0), -1.0F, 1.0F)));
        echoSend.Mix(stem, 0, Frame(ReadOptional(track["echo"], 0)));
        reverbSend.Mix(stem, 0, Frame(ReadOptional(track["reverb"], 0)));
    }

    const Recipe& score;
    Arrangement arrangement;
    Signal mix;
    Signal echoSend;
    Signal reverbSend;
    Signal stem;
    std::vector<float> dips;
};

void BakeScore(Job& job)
{
    const Recipe score(job);
    AllowKeys(score.Root(),
              {"use", "tempo", "loudness", "reverb", "instruments", "chords", "tracks", "patterns", "arrangement"});
    Signal music = Mixer(score).Mix();
    Master(music, score.Root());
    job.Write(job.Path() + ".ogg", EncodeOgg(music, Channels::Stereo));
}

const Baker ScoreBaker{".score.yaml", BakeScore};

} // namespace
} // namespace Bake::Sound
