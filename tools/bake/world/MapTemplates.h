#pragma once

#include "bake/Job.h"
#include "bake/world/Piece.h"

namespace Bake::World {

/// Writes, into the folder named after the map, its materials and the two templates that its scene uses: Road, the
/// pieces under their RoadPresenter, and Horizon, which belongs under the camera.
void WriteMapTemplates(Job& job, const MapRecipe& map, const std::vector<Piece>& pieces);

} // namespace Bake::World
