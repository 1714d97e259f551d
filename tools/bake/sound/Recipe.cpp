/*
 * Finds the named entries that the sound bakers use, and gives their signals the finishing steps.
 */
#include "bake/sound/Recipe.h"

#include "bake/sound/dsp/Effects.h"
#include "bake/sound/dsp/Meter.h"
#include "bake/sound/synth/InstrumentReader.h"

#include <fmt/format.h>

namespace Bake::Sound {

Recipe::Recipe(Job& job) : own(job.Recipe())
{
    if (const DataNode* use = own.Find("use"))
        library = job.ReadData(use->AsString());
}

const DataNode& Recipe::Find(std::string_view section, std::string_view name, const DataNode& where) const
{
    // The recipe comes first, so its entry hides one of the same name in the library.
    for (const DataNode* source : {&own, &library}) {
        if (const DataNode* found = (*source)[section].Find(name))
            return *found;
    }
    where.Fail(fmt::format("'{}' is not among the {}", name, section));
}

Instrument Recipe::InstrumentOf(const DataNode& player) const
{
    return ReadInstrument(Find("instruments", player.At("instrument").AsString(), player));
}

std::uint32_t SeedOf(std::string_view name)
{
    std::uint32_t seed = 0;
    // "a" gives 97 and "ab" gives 97 * 131 + 98 = 12805, so the order of letters counts. Longer
    // names wrap round in 32 bits.
    for (const char letter : name)
        seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

// The check for flaws follows the gain, so it judges the final level. A loop gets no fade, which
// would leave a dip at its seam.
void Master(Signal& signal, const DataNode& node)
{
    RemoveOffset(signal);
    SetLoudness(signal, node.At("loudness").AsFloat());
    if (const auto flaw = FindFlaw(signal))
        node.Fail(*flaw);
    if (!signal.loops)
        signal.FadeOut(0.01F);
}

} // namespace Bake::Sound
