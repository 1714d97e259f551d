#pragma once

#include "bake/mesh/MeshBuilder.h"
#include "bake/mesh/Outline.h"

#include <optional>

namespace Bake {

/// Cuts a figure out of a curved skin. Lamps, windows and grilles are made this way: they follow the body exactly and
/// keep its normals, whatever its shape.
struct Stencil {
    /// Where a vertex lies in the plane of the outline.
    std::function<Vec2(const MeshVertex&)> project;
    /// The faces that the stencil can touch.
    std::function<bool(const MeshFace&)> reaches;
    /// Convex.
    Outline outline;

    MeshBuilder Inside(const MeshBuilder& skin) const;
    MeshBuilder Outside(const MeshBuilder& skin) const;
};

/// The patch moved along its normals.
MeshBuilder Lifted(MeshBuilder patch, float distance);
/// Walls from the border of a patch to where `offset` takes it. They look outward where it rises, inward where it
/// sinks.
MeshBuilder BorderWalls(const MeshBuilder& patch, const std::function<Vec3(const MeshVertex&)>& offset);
/// Where a ray first meets a face that looks at it.
std::optional<MeshVertex> Probe(const MeshBuilder& mesh, Vec3 origin, Vec3 direction);

} // namespace Bake
