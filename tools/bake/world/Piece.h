#pragma once

#include "bake/Bitmap.h"
#include "bake/world/PropLibrary.h"

namespace Bake::World {

/// One finished road piece, laid straight from z = 0 to PieceLength.
struct Piece {
    MeshBuilder road;
    /// The land and everything on it.
    Model scenery;
    Bitmap lightMap;
};

/// The road's and the land's texture coordinates are for a strip of all the map's light maps, side by side.
Piece BuildPiece(const MapRecipe& map, size_t index, const PropLibrary& library);

} // namespace Bake::World
