#pragma once

#include "bake/mesh/MeshBuilder.h"
#include "engine/base/Fields.h"

namespace Bake {

/// How a face of a vehicle takes light and where its colour comes from. The number travels in the alpha of the vertex
/// colour, so that one draw shows every kind; Shaders/Cars/Surfaces.glsl holds the same list.
enum class Surface { Paint, Matt, Plastic, Gloss, Metal, Glass, HeadLamp, Lamp, Rim };

/// What recipes call a look: a surface with a colour.
enum class Coat {
    Paint,
    Shade,
    Seam,
    Cavity,
    Rubber,
    Leather,
    Plastic,
    Grey,
    Black,
    Carbon,
    White,
    Red,
    Yellow,
    Blue,
    Chrome,
    Steel,
    Brass,
    Glass,
    Lens,
    Head,
    Tail,
    TailLens,
    Amber,
    Reverse,
    Beacon,
    Rim,
    RimShade
};

Vec4 VertexColor(Coat coat);
Surface SurfaceOf(const MeshVertex& vertex);

/// Darkens from full brightness at `brightY` to `darkest` at `darkY`, which stands in for occlusion.
MeshBuilder& Darken(MeshBuilder& mesh, float darkY, float brightY, float darkest);

} // namespace Bake
