#include "engine/render/MeshDraft.h"

#include <algorithm>

inline namespace Engine {

void MeshDraft::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Rect& uv)
{
    const std::size_t first = vertices.size();
    AddQuadCorners(center, right, up, color, uv);
    JoinQuadsFrom(first);
}

void MeshDraft::BeginQuads(std::size_t count)
{
    // As the vector grows by itself, so that many runs in one draft still move its memory only now and then.
    const std::size_t needed = vertices.size() + 4 * count;
    if (needed > vertices.capacity())
        vertices.reserve(std::max(needed, 2 * vertices.capacity()));
    runStart = vertices.size();
}

void MeshDraft::EndQuads()
{
    JoinQuadsFrom(runStart);
}

void MeshDraft::AddCube(float reach)
{
    for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        const Vec3 up = axis == Axis::Up ? Axis::Forward : Axis::Up;
        for (const Vec3& normal : {axis, -axis})
            AddQuad(normal * reach, cross(normal, up) * reach, up * reach);
    }
}

void MeshDraft::AddRung(Vec3 center, Vec3 side, Color color, float u, bool startsBand)
{
    const Gl::PackedVertex shared{Vertex{.normal = Axis::Up, .color = color}};
    AddCorner(shared, center - side, {u, 0});
    AddCorner(shared, center + side, {u, 1});
    if (!startsBand)
        JoinLastPairs();
}

void MeshDraft::MoveInto(Mesh& mesh)
{
    mesh.Exchange(vertices, indices);
    vertices.clear();
    indices.clear();
}

void MeshDraft::JoinLastPairs()
{
    JoinQuadsFrom(vertices.size() - 4);
}

void MeshDraft::JoinQuadsFrom(std::size_t first)
{
    // Made room for at once and written in place: an insert of a list takes the long way round, for every quad.
    const std::size_t end = indices.size();
    indices.resize(end + (vertices.size() - first) / 4 * 6);
    std::uint32_t* corner = indices.data() + end;
    for (auto start = static_cast<std::uint32_t>(first); start < vertices.size(); start += 4)
        for (const std::uint32_t step : {0u, 1u, 2u, 2u, 1u, 3u})
            *corner++ = start + step;
}

} // namespace Engine
