#include "engine/render/gl/Geometry.h"

#include "engine/render/gl/Context.h"

#include <GLES3/gl3.h>

#include <cstddef>

inline namespace Engine {
namespace Gl {
namespace {

struct Attribute {
    GLint floats;
    std::size_t offset;
};

/// By their locations in Shaders/Engine.
constexpr Attribute Attributes[] = {{3, offsetof(Vertex, position)},
                                    {3, offsetof(Vertex, normal)},
                                    {2, offsetof(Vertex, uv)},
                                    {4, offsetof(Vertex, color)}};

const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): OpenGL's way to pass an offset
}

} // namespace

void Geometry::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices)
{
    // What is uploaded twice will be uploaded again.
    const GLenum usage = layout ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!layout)
        Create();
    BindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) const
{
    BindVertexArray(layout.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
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
    for (GLuint location = 0; const auto& [floats, offset] : Attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
    }
}

} // namespace Gl
} // namespace Engine
