#pragma once

#include "engine/render/Mesh.h"

namespace tinygltf {
class Model;
}

inline namespace Engine {

/// A parsed ".glb". It is a resource of its own so that the cache lets all the meshes of a file share one reading.
class MeshFile final : public Asset {
public:
    /// Throws DataError.
    explicit MeshFile(std::string_view bytes);
    ~MeshFile() override;

    /// The mesh of that name, or the first for an empty name, in the engine's axes and with a part for each primitive.
    /// Null when there is none; throws when it is malformed.
    Shared<Mesh> Extract(std::string_view name) const;

private:
    std::unique_ptr<tinygltf::Model> model;
};

} // namespace Engine
