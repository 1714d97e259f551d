#pragma once

#include "bake/car/Body.h"
#include "engine/base/DataNode.h"

// Pieces of the names and templates that the vehicle bakers write.

namespace Bake {

/// "100_SprigGT" for an entry with that id and the name "Sprig GT".
std::string FileName(const DataNode& entry);
/// The same for a part, whose id must survive the wire.
std::string PartFileName(const DataNode& entry);

std::string Yaml(Vec3 vector);
std::string Yaml(const Anchor& anchor);

/// The soft lights of one side of a vehicle at night: the tail lamp's halo, its pool on the road and a head lamp's
/// beam.
MeshBuilder NightGlow(const Body& body, float beamLength);

} // namespace Bake
