#pragma once

#include "engine/base/Types.h"
#include "engine/render/Vertex.h"
#include "engine/render/gl/Geometry.h"

#include <span>

inline namespace Engine {

/// Triangles in one or more parts, each drawn with one material. Loaded from ".glb" as "Path#Name", or as "Path" for
/// the file's first mesh; "Quad" (1 by 1 in x and y, facing −z) and "Cube" are built in.
class Mesh final : public Asset {
public:
    /// Replaces the geometry. Doing so every frame reuses the memory. Each part ends before the given place in the
    /// indices; without any ends there is one part.
    void Set(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices,
             std::span<const std::uint32_t> newPartEnds = {});

    int PartCount() const { return static_cast<int>(partEnds.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    const Bounds& LocalBounds() const { return bounds; }
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }

    /// For the renderer: sends a part to the device under whatever state is set, and answers its triangle count.
    int Submit(int part) const;

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> partEnds;
    Bounds bounds;
    mutable Gl::Geometry geometry;
    mutable bool isUploaded = false;
};

} // namespace Engine
