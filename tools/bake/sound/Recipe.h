#pragma once

#include "bake/Job.h"
#include "bake/sound/synth/Layer.h"

namespace Bake::Sound {

/// A sound recipe or a score, together with the library that it names in `use`.
class Recipe {
public:
    explicit Recipe(Job& job);

    const DataNode& Root() const { return own; }

    /// The entry of that name in a section of the recipe, or else of its library. Fails at `where` when there is none.
    const DataNode& Find(std::string_view section, std::string_view name, const DataNode& where) const;

    /// The instrument that a track or a line names.
    Instrument InstrumentOf(const DataNode& player) const;

private:
    DataNode own;
    DataNode library;
};

/// The seed of whatever is called `name`: editing or reordering its neighbours leaves its sound as it was.
std::uint32_t SeedOf(std::string_view name);

/// Brings a clip to the `loudness` that `node` gives. Fails there when the result has a flaw that a listener would
/// hear.
void Master(Signal& signal, const DataNode& node);

} // namespace Bake::Sound
