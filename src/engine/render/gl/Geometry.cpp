#include "engine/render/gl/Geometry.h"

#include "engine/render/gl/Context.h"

#include <GLES3/gl3.h>
#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

inline namespace Engine {
namespace Gl {
namespace {

struct Attribute {
    GLint components;
    GLenum type;
    GLboolean isNormalised;
    std::size_t offset;
};

/// By their locations in Shaders/Engine.
constexpr Attribute Attributes[] = {{3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, position)},
                                    {4, GL_INT_2_10_10_10_REV, GL_TRUE, offsetof(PackedVertex, normal)},
                                    {2, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, uv)},
                                    {4, GL_HALF_FLOAT, GL_FALSE, offsetof(PackedVertex, color)}};

const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): OpenGL's way to pass an offset
}

/// Dynamic meshes pack every frame, so these are quicker than exact: a normal's component rounds half away from zero,
/// and a colour's channel flushes what is under the smallest normal half float to zero and saturates at the largest.
std::uint32_t TenBitsOf(float component)
{
    constexpr float Steps = 511;
    const float scaled = std::clamp(component, -1.0f, 1.0f) * Steps;
    return static_cast<std::uint32_t>(static_cast<int>(scaled + std::copysign(0.5f, scaled))) & 0x3ff;
}

std::uint64_t HalfOf(float channel)
{
    constexpr std::uint32_t SmallestNormal = 0x38800000, Largest = 0x477fe000, ExponentShift = 0x38000000;
    constexpr std::uint32_t Half = 0x1000;
    const auto bits = std::bit_cast<std::uint32_t>(channel);
    const std::uint32_t sign = bits >> 16 & 0x8000;
    const std::uint32_t magnitude = bits & 0x7fffffff;
    if (magnitude < SmallestNormal)
        return sign;
    return sign | (std::min(magnitude + Half, Largest) - ExponentShift) >> 13;
}

} // namespace

PackedVertex::PackedVertex(const Vertex& vertex)
    : position{vertex.position},
      normal{TenBitsOf(vertex.normal.x) | TenBitsOf(vertex.normal.y) << 10 | TenBitsOf(vertex.normal.z) << 20},
      uv{vertex.uv},
      color{HalfOf(vertex.color.r) | HalfOf(vertex.color.g) << 16 | HalfOf(vertex.color.b) << 32 |
            HalfOf(vertex.color.a) << 48}
{
}

Vertex PackedVertex::Unpacked() const
{
    return {position, Vec3{glm::unpackSnorm3x10_1x2(normal)}, uv, Color::From(glm::unpackHalf4x16(color))};
}

void Geometry::Upload(std::span<const PackedVertex> vertices, std::span<const std::uint16_t> indices)
{
    Upload(vertices, std::as_bytes(indices), sizeof(std::uint16_t));
}

void Geometry::Upload(std::span<const PackedVertex> vertices, std::span<const std::uint32_t> indices)
{
    Upload(vertices, std::as_bytes(indices), sizeof(std::uint32_t));
}

void Geometry::Upload(std::span<const PackedVertex> vertices, std::span<const std::byte> indices, int bytes)
{
    // What is uploaded twice will be uploaded again.
    const GLenum usage = layout ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!layout)
        Create();
    indexBytes = bytes;
    BindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) const
{
    BindVertexArray(layout.Name());
    const GLenum type = indexBytes == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), type, BufferOffset(firstIndex * indexBytes));
}

void Geometry::DrawLines(int vertexCount) const
{
    BindVertexArray(layout.Name());
    glDrawArrays(GL_LINES, 0, vertexCount);
}

void Geometry::Create()
{
    layout = Handle{Handle::Kind::VertexArray};
    vertexBuffer = Handle{Handle::Kind::Buffer};
    indexBuffer = Handle{Handle::Kind::Buffer};
    BindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    for (GLuint location = 0; const auto& [components, type, isNormalised, offset] : Attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, components, type, isNormalised, sizeof(PackedVertex), BufferOffset(offset));
    }
}

} // namespace Gl
} // namespace Engine
