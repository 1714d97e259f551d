#include "engine/render/gl/Geometry.h"

#include "engine/render/gl/Context.h"

#include <GLES3/gl3.h>
#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if !defined(__SSE2__)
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
#endif

} // namespace

#if defined(__SSE2__)
/// The same rules as TenBitsOf and HalfOf, four lanes at a time: the packing runs for every vertex of every dynamic
/// mesh, every frame. NaN packs as it does one channel at a time, since the lanes keep the scalar order of operands.
PackedVertex::PackedVertex(const Vertex& vertex) : position{vertex.position}, uv{vertex.uv}
{
    // The fourth lane holds the first coordinate of uv, and is dropped.
    static_assert(offsetof(Vertex, uv) == offsetof(Vertex, normal) + sizeof(Vec3));
    const __m128 clamped = _mm_min_ps(_mm_set1_ps(1), _mm_max_ps(_mm_set1_ps(-1), _mm_loadu_ps(&vertex.normal.x)));
    const __m128 scaled = _mm_mul_ps(clamped, _mm_set1_ps(511));
    const __m128 half = _mm_or_ps(_mm_and_ps(scaled, _mm_set1_ps(-0.0f)), _mm_set1_ps(0.5f));
    const __m128i tens = _mm_and_si128(_mm_cvttps_epi32(_mm_add_ps(scaled, half)), _mm_set1_epi32(0x3ff));
    normal = static_cast<std::uint32_t>(_mm_cvtsi128_si32(tens)) |
             static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(tens, 1))) << 10 |
             static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(tens, 2))) << 20;

    constexpr std::int32_t SmallestNormal = 0x38800000, Largest = 0x477fe000, ExponentShift = 0x38000000;
    constexpr std::int32_t Half = 0x1000;
    const __m128i bits = _mm_castps_si128(_mm_loadu_ps(&vertex.color.r));
    const __m128i sign = _mm_and_si128(_mm_srli_epi32(bits, 16), _mm_set1_epi32(0x8000));
    const __m128i magnitude = _mm_and_si128(bits, _mm_set1_epi32(0x7fffffff));
    // The least of the magnitude and the largest before rounding, which cannot overflow as the sum can.
    const __m128i ceiling = _mm_set1_epi32(Largest - Half);
    const __m128i above = _mm_cmpgt_epi32(magnitude, ceiling);
    const __m128i capped = _mm_or_si128(_mm_and_si128(above, ceiling), _mm_andnot_si128(above, magnitude));
    const __m128i rounded = _mm_srli_epi32(_mm_add_epi32(capped, _mm_set1_epi32(Half - ExponentShift)), 13);
    const __m128i flushed = _mm_andnot_si128(_mm_cmplt_epi32(magnitude, _mm_set1_epi32(SmallestNormal)), rounded);
    // Each lane fits in 16 bits; packing saturates as signed, so the lanes are moved into that range and back.
    const __m128i shifted = _mm_sub_epi32(_mm_or_si128(sign, flushed), _mm_set1_epi32(0x8000));
    const __m128i halves = _mm_xor_si128(_mm_packs_epi32(shifted, shifted), _mm_set1_epi16(-0x8000));
    color = static_cast<std::uint64_t>(_mm_cvtsi128_si64(halves));
}
#else
PackedVertex::PackedVertex(const Vertex& vertex)
    : position{vertex.position},
      normal{TenBitsOf(vertex.normal.x) | TenBitsOf(vertex.normal.y) << 10 | TenBitsOf(vertex.normal.z) << 20},
      uv{vertex.uv},
      color{HalfOf(vertex.color.r) | HalfOf(vertex.color.g) << 16 | HalfOf(vertex.color.b) << 32 |
            HalfOf(vertex.color.a) << 48}
{
}
#endif

void PackedVertex::Pack(std::span<const Vertex> vertices, std::span<PackedVertex> packed)
{
    for (std::size_t index = 0; index < vertices.size(); ++index)
        packed[index] = PackedVertex{vertices[index]};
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

void Geometry::UploadVertices(std::span<const PackedVertex> vertices)
{
    BindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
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
