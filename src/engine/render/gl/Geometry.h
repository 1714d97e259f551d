#pragma once

#include "engine/render/Vertex.h"
#include "engine/render/gl/Handle.h"

#include <span>

inline namespace Engine {
namespace Gl {

/// Vertices and indices on the device.
class Geometry {
public:
    explicit operator bool() const { return static_cast<bool>(layout); }

    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) const;
    /// Joins the vertices in pairs.
    void DrawLines(int vertexCount) const;

private:
    void Create();

    Handle layout;
    Handle vertexBuffer;
    Handle indexBuffer;
};

} // namespace Gl
} // namespace Engine
