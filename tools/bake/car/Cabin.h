#pragma once

#include "bake/car/Hull.h"

namespace Bake {

/// The right half of everything above the belt: pillars and roof, with the glass laid on them.
struct Cabin {
    MeshBuilder shell;
    MeshBuilder glazing;
    /// Where the mirror stands: the front corner of the side glass.
    Vec3 mirrorFoot{0};
};

Cabin BuildCabin(const Hull& hull, Detail detail);

} // namespace Bake
