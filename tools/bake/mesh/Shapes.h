#pragma once

#include "bake/mesh/MeshBuilder.h"
#include "bake/mesh/Outline.h"

/// The pieces that models are made of: white, in sub-mesh 0, facing outward and flat shaded until smoothed.
namespace Bake::Shapes {

using Sections = std::vector<std::vector<Vec3>>;

/// Centred on the origin.
MeshBuilder Box(Vec3 size);
MeshBuilder Box(Vec3 min, Vec3 max);
/// A box centred on the origin with every edge cut off.
MeshBuilder BevelledBox(Vec3 size, float bevel);

/// A skin over sections of equally many points. It faces along cross(next point, next section): outward for sections
/// that run anticlockwise in (x, y) and follow each other along z. Texture u follows the points and v the sections.
MeshBuilder Loft(const Sections& sections, bool closed = false);
/// A closed loft with both ends capped; the end sections must be convex.
MeshBuilder SolidLoft(const Sections& sections);

/// Turns a profile of (radius, y) about the y axis. It faces outward where the profile climbs.
MeshBuilder Lathe(const std::vector<Vec2>& profile, int sides);
/// Centred on the origin, and smooth.
MeshBuilder Sphere(float radius, int sides, int rings);

/// An outline in (x, y), facing +z.
MeshBuilder Polygon(const Outline& outline);
/// An outline in (x, y), drawn out from -depth / 2 to depth / 2 along z, with caps.
MeshBuilder Extrude(const Outline& outline, float depth);
/// An outline in (z, y), a side view, drawn out from -width / 2 to width / 2 along x, with caps.
MeshBuilder ExtrudeAcross(const Outline& outline, float width);
/// A pipe along a path of two points or more, with caps.
MeshBuilder Tube(const std::vector<Vec3>& path, float radius, int sides);

} // namespace Bake::Shapes
