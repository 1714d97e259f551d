#pragma once

#include "bake/world/PropLibrary.h"

/// The road and the land of one piece. Both ends of every piece of a map have the same cross-section, so that the
/// pieces join in any order.
namespace Bake::World::Terrain {

/// How far from the middle of the road each height of a Land lies.
inline constexpr std::array<float, 12> Columns{8.6f, 10.5f, 13, 18, 26, 38, 55, 80, 120, 180, 280, 460};

MeshBuilder BuildRoad();
MeshBuilder BuildLand(const MapRecipe& map, const PieceRecipe& piece, const PropLibrary& library, uint32_t seed);

} // namespace Bake::World::Terrain
