#pragma once

#include "bake/world/Piece.h"

namespace Bake::World {

/// The textures that a map's shaders read.
struct MapTextures {
    const Bitmap& lightMap;
    const Bitmap& noise;
    const Bitmap& signs;
};

/// The map by day, from the place that its recipe names. The bake has no graphics device, so this draws the picture
/// itself, with a simple likeness of the world's shaders.
Bitmap DrawMenuPicture(const MapRecipe& map, const std::vector<Piece>& pieces, const MeshBuilder& backdrop,
                       const MapTextures& textures);

} // namespace Bake::World
