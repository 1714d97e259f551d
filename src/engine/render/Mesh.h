#pragma once

#include "engine/base/Types.h"

#include <span>

inline namespace Engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color = Color::White;
};

/// Triangles in one or more parts, each drawn with one material. Loaded from ".glb" as "Path#Name", or as "Path" for
/// the file's first mesh; "Quad" (1 by 1 in x and y, facing −z) and "Cube" are built in.
class Mesh final : public Asset {
public:
    /// Replaces the geometry with one part. Doing so every frame reuses the memory.
    void Set(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    int PartCount() const;
    int TriangleCount() const;
    const Bounds& LocalBounds() const;
};

} // namespace Engine
