#pragma once

#include "bake/mesh/MeshBuilder.h"
#include "bake/world/Recipes.h"

/// The two meshes that travel with the camera. Shaders/World/Backdrop and Shaders/World/Water say how they are drawn.
namespace Bake::World::Horizon {

/// The layers are drawn in their order, so the furthest comes first. Throws when a layer's width is not above 0.
MeshBuilder BuildBackdrop(const std::vector<BackdropLayer>& layers, uint32_t seed);
MeshBuilder BuildWaterDisc();

} // namespace Bake::World::Horizon
