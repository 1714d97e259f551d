/*
 * Keeps a mesh's geometry in memory and uploads it only when it is drawn. Set and Exchange put the
 * vertices in place and then call SetShape, which settles the indices and part ends and marks what
 * is stale; Submit acts on those marks before drawing. Bounds are likewise dropped on a change and
 * measured at the next request.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Resources.h"
#include "engine/render/MeshDraft.h"
#include "engine/render/formats/MeshFile.h"

#include <cstddef>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

inline namespace Engine {
namespace {

Bounds BoundsOf(std::span<const Gl::PackedVertex> vertices)
{
    if (vertices.empty())
        return {};
    Vec3 min = vertices.front().position;
    Vec3 max = min;
#if defined(__SSE2__)
    // The particles' meshes are made anew, and measured, every frame. Four lanes at a time, the fourth holding the
    // normal's bits, which are dropped; each lane takes the new value where it is less, or more, as glm's do.
    static_assert(offsetof(Gl::PackedVertex, normal) == sizeof(Vec3));
    __m128 low = _mm_loadu_ps(&vertices.front().position.x);
    __m128 high = low;
    for (const Gl::PackedVertex& vertex : vertices) {
        const __m128 position = _mm_loadu_ps(&vertex.position.x);
        // The order of the arguments matters: these instructions return the second one when either
        // is NaN, so a NaN in a later vertex leaves the bounds found so far.
        low = _mm_min_ps(position, low);
        high = _mm_max_ps(position, high);
    }
    alignas(16) float lows[4];
    alignas(16) float highs[4];
    _mm_store_ps(lows, low);
    _mm_store_ps(highs, high);
    min = {lows[0], lows[1], lows[2]};
    max = {highs[0], highs[1], highs[2]};
#else
    for (const Gl::PackedVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
#endif
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

/// Without a branch for each index, so that they are compared many at a time.
template <typename Index>
bool Holds(const std::vector<Index>& kept, std::span<const std::uint32_t> indices)
{
    if (kept.size() != indices.size())
        return false;
    // XOR leaves bits only where two indices differ, and OR gathers them. Short indices are
    // widened for this, so 65537 does not pass for 1.
    std::uint32_t differs = 0;
    for (std::size_t index = 0; index < indices.size(); ++index)
        differs |= indices[index] ^ kept[index];
    return differs == 0;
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
    // "Ship.glb#Hull" is split into the file and the mesh's name; without a mark, npos makes
    // substr keep the whole path.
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
    // Sixteen bits count up to 65535, which is enough for 65536 vertices. The choice depends on
    // the vertices, so they must be in place before this is called.
    const bool isShort = vertices.size() <= std::size_t{UINT16_MAX} + 1;
    // The other array must be empty too: an empty new list would otherwise match the empty array,
    // and the old indices in the other would stay.
    const bool keepsIndices = isShort ? longIndices.empty() && Holds(shortIndices, newIndices)
                                      : shortIndices.empty() && Holds(longIndices, newIndices);
    if (!keepsIndices) {
        shortIndices.clear();
        longIndices.clear();
        if (isShort)
            shortIndices.assign(newIndices.begin(), newIndices.end());
        else
            longIndices.assign(newIndices.begin(), newIndices.end());
        areIndicesUploaded = false;
    }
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
    // Both flags are raised as they are read. The vertices go up alone if the geometry exists and
    // its indices are current; a geometry that tests false is given everything again, whatever the
    // flags say.
    if (!std::exchange(isUploaded, true) || !geometry) {
        if (std::exchange(areIndicesUploaded, true) && geometry)
            geometry.UploadVertices(vertices);
        else if (shortIndices.empty())
            geometry.Upload(vertices, longIndices);
        else
            geometry.Upload(vertices, shortIndices);
    }
    // With ends at 6 and 18, part 1 starts at 6 and has 12 indices, or 4 triangles. A part out of
    // range makes at() throw.
    const std::uint32_t first = part > 0 ? partEnds.at(part - 1) : 0;
    const std::uint32_t count = partEnds.at(part) - first;
    geometry.DrawTriangles(first, count);
    return static_cast<int>(count / 3);
}

} // namespace Engine
