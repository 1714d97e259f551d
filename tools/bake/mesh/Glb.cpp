/*
 * Encodes meshes as one binary glTF. AddMesh sorts a mesh's faces into an IndexedMesh for each
 * sub-mesh, which joins equal vertices and converts them to glTF's axes; AddPrimitive then appends
 * the arrays to the model's single buffer through AddAccessor. EncodeGlb creates that buffer and
 * the scene before the first mesh, since the helpers write straight into them.
 */
#include "bake/mesh/Glb.h"

#include <glm/packing.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Bake {
namespace {

/// One sub-mesh in glTF's conventions, with its equal vertices joined.
struct IndexedMesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<glm::u8vec4> colors;
    std::vector<uint32_t> indices;
    /// Flat shading is stored without normals, so that faces share their corners, at about a third of the size.
    bool isFlat = true;

    // Joins the vertex to an equal earlier one or appends it. `isFlat` must be settled before the
    // first call, because it decides whether normals keep vertices apart.
    void Add(MeshVertex vertex)
    {
        if (isFlat)
            vertex.normal = Axis::Up;
        // The size before appending is the new vertex's index, so the four attribute arrays must
        // grow together.
        const auto [entry, isNew] = known.try_emplace(KeyOf(vertex), static_cast<uint32_t>(positions.size()));
        indices.push_back(entry->second);
        if (!isNew)
            return;
        // Negating x changes the handedness, and with it the winding, which AddMesh makes up for.
        // glTF also counts v downward from the top.
        const Vec3 handedness(-1, 1, 1);
        positions.push_back(vertex.position * handedness);
        normals.push_back(glm::normalize(vertex.normal) * handedness);
        uvs.emplace_back(vertex.uv.x, 1 - vertex.uv.y);
        colors.push_back(Bytes(vertex.color));
    }

private:
    using Key = std::array<long, 9>;

    static glm::u8vec4 Bytes(Vec4 color) { return glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f); }

    static Key KeyOf(const MeshVertex& vertex)
    {
        // Rounding lets vertices join despite small errors: positions to 0.01 mm, normals to
        // 1/200, texture coordinates to 1/10000 and colours to the byte that is stored. The first
        // vertex of a key supplies the values.
        const glm::vec<3, long> position = glm::round(vertex.position * 1e5f),
                                normal = glm::round(vertex.normal * 2e2f);
        const glm::vec<2, long> uv = glm::round(vertex.uv * 1e4f);
        const long color = glm::packUnorm4x8(vertex.color);
        return {position.x, position.y, position.z, normal.x, normal.y, normal.z, uv.x, uv.y, color};
    }

    std::map<Key, uint32_t> known;
};

// `T` must be tightly packed and match `componentType` and `type`, since its bytes are copied as
// they are. Returns the accessor's index.
template <class T>
int AddAccessor(tinygltf::Model& model, const std::vector<T>& values, int componentType, int type, int target)
{
    std::vector<unsigned char>& buffer = model.buffers.front().data;
    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = values.size() * sizeof(T);
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);
    // Padding to four bytes aligns the next array: three short indices take 6 bytes, and (6 + 3) /
    // 4 * 4 = 8. The view's length leaves the padding out.
    buffer.resize((buffer.size() + 3) / 4 * 4);

    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = values.size();
    // Integer attributes stand for fractions from 0 to 1, whereas indices must stay whole numbers.
    accessor.normalized = target == TINYGLTF_TARGET_ARRAY_BUFFER && componentType != TINYGLTF_COMPONENT_TYPE_FLOAT;
    return static_cast<int>(model.accessors.size()) - 1;
}

// glTF demands these bounds for positions. There must be at least one position, which holds
// because a sub-mesh exists only through its faces.
void SetRange(tinygltf::Accessor& accessor, const std::vector<Vec3>& positions)
{
    Vec3 min = positions.front(), max = min;
    for (const Vec3& position : positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    accessor.minValues = {min.x, min.y, min.z};
    accessor.maxValues = {max.x, max.y, max.z};
}

constexpr int Float = TINYGLTF_COMPONENT_TYPE_FLOAT, Vertices = TINYGLTF_TARGET_ARRAY_BUFFER;

int AddUvs(tinygltf::Model& model, const std::vector<Vec2>& uvs)
{
    // Normalised shorts halve the size but cannot hold values outside 0 to 1, so one repeating
    // coordinate keeps the whole array in floats. Otherwise 0.25 is stored as 16384.
    if (std::ranges::any_of(uvs, [](Vec2 uv) { return uv != glm::clamp(uv, 0.0f, 1.0f); }))
        return AddAccessor(model, uvs, Float, TINYGLTF_TYPE_VEC2, Vertices);
    std::vector<glm::u16vec2> shorts;
    for (const Vec2& uv : uvs)
        shorts.emplace_back(glm::round(uv * 65535.0f));
    return AddAccessor(model, shorts, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC2, Vertices);
}

int AddIndices(tinygltf::Model& model, const IndexedMesh& mesh)
{
    constexpr int Indices = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
    // 65535 is kept out of the short indices, as glTF reserves the highest value of an index type.
    // With at most 65534 vertices the last index is 65533.
    if (mesh.positions.size() >= std::numeric_limits<uint16_t>::max())
        return AddAccessor(model, mesh.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, Indices);
    const std::vector<uint16_t> shorts(mesh.indices.begin(), mesh.indices.end());
    return AddAccessor(model, shorts, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, Indices);
}

tinygltf::Primitive AddPrimitive(tinygltf::Model& model, const IndexedMesh& mesh)
{
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = AddAccessor(model, mesh.positions, Float, TINYGLTF_TYPE_VEC3, Vertices);
    // Must directly follow the positions, whose accessor is still the last one.
    SetRange(model.accessors.back(), mesh.positions);
    // glTF has readers compute flat normals where none are given.
    if (!mesh.isFlat)
        primitive.attributes["NORMAL"] = AddAccessor(model, mesh.normals, Float, TINYGLTF_TYPE_VEC3, Vertices);
    primitive.attributes["TEXCOORD_0"] = AddUvs(model, mesh.uvs);
    primitive.attributes["COLOR_0"] =
        AddAccessor(model, mesh.colors, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, Vertices);
    primitive.indices = AddIndices(model, mesh);
    return primitive;
}

bool IsFlat(const MeshFace& face)
{
    // About 2.6 degrees of leeway. A single smooth face makes its whole sub-mesh store normals.
    constexpr float LeastCosine = 0.999f;
    return std::ranges::all_of(face.corners, [normal = face.Normal()](const MeshVertex& corner) {
        return glm::dot(corner.normal, normal) > LeastCosine;
    });
}

void AddMesh(tinygltf::Model& model, const NamedMesh& named)
{
    if (named.mesh.TriangleCount() == 0)
        throw std::runtime_error("the mesh " + named.name + " is empty");
    std::map<int, IndexedMesh> subMeshes;
    // A pass of its own, because every face must be judged before the first vertex is added.
    for (const MeshFace& face : named.mesh.Faces())
        subMeshes[face.subMesh].isFlat &= IsFlat(face);
    for (const MeshFace& face : named.mesh.Faces())
        for (const size_t corner : {0, 2, 1})
            subMeshes[face.subMesh].Add(face.corners[corner]);

    const int index = static_cast<int>(model.meshes.size());
    tinygltf::Mesh& mesh = model.meshes.emplace_back();
    mesh.name = named.name;
    for (const auto& [number, subMesh] : subMeshes)
        mesh.primitives.push_back(AddPrimitive(model, subMesh));
    tinygltf::Node& node = model.nodes.emplace_back();
    node.name = named.name;
    node.mesh = index;
    // Each call adds one mesh and one node, so the mesh's index is the node's as well.
    model.scenes.front().nodes.push_back(index);
}

} // namespace

std::string EncodeGlb(const std::vector<NamedMesh>& meshes)
{
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.buffers.emplace_back();
    model.scenes.emplace_back();
    model.defaultScene = 0;
    for (const NamedMesh& mesh : meshes)
        AddMesh(model, mesh);

    std::ostringstream bytes;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&model, bytes, false, true))
        throw std::runtime_error("cannot encode the meshes as glTF");
    return bytes.str();
}

} // namespace Bake
