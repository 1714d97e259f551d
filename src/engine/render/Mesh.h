#pragma once

#include "engine/base/Types.h"
#include "engine/render/Vertex.h"
#include "engine/render/gl/Geometry.h"

#include <optional>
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
    /// The same from vertices packed already, which it takes in exchange for the ones it held, so that a mesh made
    /// anew every frame copies nothing and both keep their memory.
    void Exchange(std::vector<Gl::PackedVertex>& newVertices, std::span<const std::uint32_t> newIndices);

    int PartCount() const { return static_cast<int>(partEnds.size()); }
    int TriangleCount() const { return static_cast<int>(IndexCount() / 3); }
    /// Found when first asked for after a change: the interface's meshes, made anew every frame, are never culled.
    const Bounds& LocalBounds() const;
    /// As stored, which is to the precision of Gl::PackedVertex.
    Vertex VertexAt(std::size_t index) const { return vertices.at(index).Unpacked(); }
    std::uint32_t IndexAt(std::size_t index) const
    {
        return shortIndices.empty() ? longIndices.at(index) : shortIndices.at(index);
    }

    /// For the renderer: sends a part to the device under whatever state is set, and answers its triangle count.
    int Submit(int part) const;

private:
    std::size_t IndexCount() const { return shortIndices.size() + longIndices.size(); }
    /// Everything but the vertices, which are in place.
    void SetShape(std::span<const std::uint32_t> newIndices, std::span<const std::uint32_t> newPartEnds);

    /// Kept, so that the device can be given them again when its context is made anew.
    std::vector<Gl::PackedVertex> vertices;
    /// One of these is empty.
    std::vector<std::uint16_t> shortIndices;
    std::vector<std::uint32_t> longIndices;
    std::vector<std::uint32_t> partEnds;
    mutable std::optional<Bounds> bounds;
    mutable Gl::Geometry geometry;
    mutable bool isUploaded = false;
    /// The indices on the device are still these: a mesh made anew every frame mostly keeps its shape.
    mutable bool areIndicesUploaded = false;
};

} // namespace Engine
