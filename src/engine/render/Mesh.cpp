#include "engine/render/Mesh.h"

#include "engine/assets/Resources.h"
#include "engine/render/MeshDraft.h"
#include "engine/render/formats/MeshFile.h"

inline namespace Engine {
namespace {

Bounds BoundsOf(std::span<const Gl::PackedVertex> vertices)
{
    if (vertices.empty())
        return {};
    Vec3 min = vertices.front().position;
    Vec3 max = min;
    for (const Gl::PackedVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

Shared<Mesh> LoadBuiltIn(const std::string& name)
{
    MeshDraft draft;
    if (name == "Quad")
        draft.AddQuad({}, Axis::Right * 0.5f, Axis::Up * 0.5f);
    else if (name == "Cube")
        draft.AddCube(0.5f);
    else
        return nullptr;
    auto mesh = std::make_shared<Mesh>();
    draft.MoveInto(*mesh);
    return mesh;
}

Shared<Mesh> LoadMesh(const std::string& path)
{
    if (Shared<Mesh> mesh = LoadBuiltIn(path))
        return mesh;
    const std::size_t mark = path.find('#');
    const auto file = Resources::Load<MeshFile>(path.substr(0, mark));
    return file ? file->Extract(mark == std::string::npos ? "" : path.substr(mark + 1)) : nullptr;
}

HALVIK_RESOURCE_LOADER(Mesh, LoadMesh)

} // namespace

void Mesh::Set(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices,
               std::span<const std::uint32_t> newPartEnds)
{
    vertices.resize(newVertices.size());
    Gl::PackedVertex::Pack(newVertices, vertices);
    SetShape(newIndices, newPartEnds);
}

void Mesh::Exchange(std::vector<Gl::PackedVertex>& newVertices, std::span<const std::uint32_t> newIndices)
{
    vertices.swap(newVertices);
    SetShape(newIndices, {});
}

void Mesh::SetShape(std::span<const std::uint32_t> newIndices, std::span<const std::uint32_t> newPartEnds)
{
    shortIndices.clear();
    longIndices.clear();
    if (vertices.size() <= std::size_t{UINT16_MAX} + 1)
        shortIndices.assign(newIndices.begin(), newIndices.end());
    else
        longIndices.assign(newIndices.begin(), newIndices.end());
    partEnds.assign(newPartEnds.begin(), newPartEnds.end());
    if (partEnds.empty())
        partEnds.push_back(newIndices.size());
    bounds.reset();
    isUploaded = false;
}

const Bounds& Mesh::LocalBounds() const
{
    if (!bounds)
        bounds = BoundsOf(vertices);
    return *bounds;
}

int Mesh::Submit(int part) const
{
    if (!std::exchange(isUploaded, true) || !geometry) {
        if (shortIndices.empty())
            geometry.Upload(vertices, longIndices);
        else
            geometry.Upload(vertices, shortIndices);
    }
    const std::uint32_t first = part > 0 ? partEnds.at(part - 1) : 0;
    const std::uint32_t count = partEnds.at(part) - first;
    geometry.DrawTriangles(first, count);
    return static_cast<int>(count / 3);
}

} // namespace Engine
