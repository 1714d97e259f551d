#pragma once

#include "engine/render/Vertex.h"
#include "engine/render/gl/Handle.h"

#include <span>

inline namespace Engine {
namespace Gl {

/// A vertex as the device holds it, in two thirds of the room: the normal to about a thousandth, and the colour in
/// half floats, which keep what lies past one.
struct PackedVertex {
    PackedVertex() = default;
    explicit PackedVertex(const Vertex& vertex);
    Vertex Unpacked() const;
    /// Each vertex into the place of the same index, in one call: a dynamic mesh packs thousands every frame.
    static void Pack(std::span<const Vertex> vertices, std::span<PackedVertex> packed);

    Vec3 position{};
    std::uint32_t normal = 0;
    Vec2 uv{};
    std::uint64_t color = 0;
};

/// Vertices and indices on the device. Indices are in 16 bits, or in 32 where that is too few.
class Geometry {
public:
    explicit operator bool() const { return static_cast<bool>(layout); }

    void Upload(std::span<const PackedVertex> vertices, std::span<const std::uint16_t> indices);
    void Upload(std::span<const PackedVertex> vertices, std::span<const std::uint32_t> indices);
    /// Keeps the indices of the last upload.
    void UploadVertices(std::span<const PackedVertex> vertices);
    void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) const;
    /// Joins the vertices in pairs.
    void DrawLines(int vertexCount) const;

private:
    void Upload(std::span<const PackedVertex> vertices, std::span<const std::byte> indices, int indexBytes);
    void Create();

    Handle layout;
    Handle vertexBuffer;
    Handle indexBuffer;
    int indexBytes = 0;
};

} // namespace Gl
} // namespace Engine
