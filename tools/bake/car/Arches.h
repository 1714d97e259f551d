#pragma once

#include "bake/car/Hull.h"

namespace Bake {

/// The right half of a skin with both wheel arches cut out of it.
MeshBuilder CutArches(const BodyDesign& design, MeshBuilder skin);
/// For the right half: the lips round the arches, the wells behind them and the floor. `skin` is still whole.
MeshBuilder BuildArches(const Hull& hull, const MeshBuilder& skin, Detail detail);

} // namespace Bake
