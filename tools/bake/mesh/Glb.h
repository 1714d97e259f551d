#pragma once

#include "bake/mesh/MeshBuilder.h"

#include <string>
#include <vector>

namespace Bake {

struct NamedMesh {
    std::string name;
    MeshBuilder mesh;
};

/// The bytes of a binary glTF file with one mesh and one node for each entry, and one primitive for each sub-mesh in
/// ascending order. Throws when a mesh is empty.
std::string EncodeGlb(const std::vector<NamedMesh>& meshes);

} // namespace Bake
