#pragma once

#include "bake/Job.h"
#include "bake/world/Model.h"

namespace Bake::World {

/// The colours, props and placement sets of Maps/_Library, and the models that the props make.
///
/// A seed decides everything that varies in a prop. Within one prop, a colour name gives the same colour in every part.
/// Unknown names throw a DataError that points at where they were written.
class PropLibrary {
public:
    explicit PropLibrary(Job& job, const Definitions& overrides = {});

    Model Build(const DataNode& prop, uint32_t seed) const;
    /// `color` is "#rrggbb" or a name.
    Vec3 ColorOf(const DataNode& color, uint32_t seed) const;
    const std::vector<Placement>& Set(const DataNode& name) const { return Named(definitions.sets, name); }

private:
    void Merge(const Definitions& more);
    /// `depth` counts the props that use this one, so that props which use each other in a ring fail.
    Model Build(const DataNode& prop, uint32_t seed, int depth) const;
    Model BuildPart(const Part& part, uint32_t propSeed, Random& random, int depth) const;
    void Paint(MeshBuilder& shape, const Part& part, uint32_t seed) const;

    Definitions definitions;
};

} // namespace Bake::World
