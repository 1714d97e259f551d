#pragma once

#include "bake/world/Model.h"

namespace Bake::World {

/// The unpainted shape of a part, standing on the origin, as Scenery or Facade. Throws when the part has no shape.
MeshBuilder ShapeOf(const Part& part, Random& random);

/// Breaks a face into smaller ones of rock, no larger than about `size`, leaving its edges where they are.
MeshBuilder Craggy(const MeshFace& face, float size, Random& random);

} // namespace Bake::World
