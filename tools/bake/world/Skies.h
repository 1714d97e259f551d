#pragma once

#include "bake/Job.h"
#include "bake/world/Recipes.h"

namespace Bake::World {

/// Writes the map's six MapSky assets: its own day and night, each also drawn towards rain and towards snow.
void WriteSkies(Job& job, const MapRecipe& map);

/// "#rrggbb", in quotes.
std::string Quoted(Color color);

} // namespace Bake::World
