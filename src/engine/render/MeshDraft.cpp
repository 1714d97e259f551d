#include "engine/render/MeshDraft.h"

inline namespace Engine {

void MeshDraft::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Rect& uv)
{
    const Vec3 normal = Normalized(cross(up, right));
    vertices.push_back({center - right - up, normal, uv.min, color});
    vertices.push_back({center - right + up, normal, {uv.min.x, uv.max.y}, color});
    vertices.push_back({center + right - up, normal, {uv.max.x, uv.min.y}, color});
    vertices.push_back({center + right + up, normal, uv.max, color});
    JoinLastPairs();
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
    vertices.push_back({center - side, Axis::Up, {u, 0}, color});
    vertices.push_back({center + side, Axis::Up, {u, 1}, color});
    if (!startsBand)
        JoinLastPairs();
}

void MeshDraft::MoveInto(Mesh& mesh)
{
    mesh.Set(vertices, indices);
    vertices.clear();
    indices.clear();
}

void MeshDraft::JoinLastPairs()
{
    const auto first = static_cast<std::uint32_t>(vertices.size()) - 4;
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

} // namespace Engine
