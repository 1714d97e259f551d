/*
 * Parses a binary glTF file and turns one of its meshes, found by name, into the engine's own
 * vertices and indices. The constructor parses all of it and throws DataError when that fails.
 * Extract then runs a Converter over the mesh's primitives, which reads numbers through Elements
 * and appends them to shared arrays, one part for each primitive. Elements points into the parsed
 * model, so the model has to outlive it.
 */
#include "engine/render/formats/MeshFile.h"

#include "engine/assets/Resources.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>

inline namespace Engine {
namespace {

/// The numbers of one accessor, checked against the buffer that holds them.
class Elements {
public:
    Elements(const tinygltf::Model& model, int index) : accessor{model.accessors.at(index)}
    {
        const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = model.buffers.at(view.buffer).data;
        width = tinygltf::GetNumComponentsInType(accessor.type);
        componentBytes = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs its own bytes and not a full stride: 3 elements of 12 bytes at a
        // stride of 16 take 2 * 16 + 12 = 44. The start is compared with the buffer's size first,
        // so that the subtraction cannot wrap round.
        if (stride <= 0 || width > 4 || Count() == 0 || Count() > buffer.size() || start > buffer.size() ||
            (Count() - 1) * stride + static_cast<std::size_t>(width * componentBytes) > buffer.size() - start)
            throw DataError{"an accessor does not fit its buffer"};
        bytes = buffer.data() + start;
    }

    std::size_t Count() const { return accessor.count; }

    /// Whole numbers are taken as fractions of their range; a missing fourth component is 1.
    Vec4 Vector(std::size_t index) const
    {
        Vec4 vector{0, 0, 0, 1};
        if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
            std::memcpy(&vector.x, bytes + index * stride, width * sizeof(float));
            return vector;
        }
        for (int component = 0; component < width; ++component)
            vector[component] = Fraction(Whole(index, component));
        return vector;
    }

    std::uint32_t Whole(std::size_t index, std::ptrdiff_t component = 0) const
    {
        std::uint32_t value = 0;
        // Copied into a zeroed number, so narrow values widen without a sign: on a little-endian
        // machine the bytes 5 and 1 give 261. The limit of 4 keeps a wider component from running
        // past the value.
        std::memcpy(&value, bytes + index * stride + component * componentBytes, std::min(componentBytes, 4));
        return value;
    }

private:
    float Fraction(std::uint32_t bits) const
    {
        const auto share = []<class T>(T value) {
            // Signed types reach one further below zero than above: -128 / 127 is about -1.008 and
            // is held at -1. An unsigned byte of 51 gives 0.2.
            return std::max(static_cast<float>(value) / std::numeric_limits<T>::max(), -1.0f);
        };
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            // The cast brings back the sign that Whole left out: 255 becomes -1.
            return share(static_cast<std::int8_t>(bits));
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return share(static_cast<std::uint8_t>(bits));
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return share(static_cast<std::int16_t>(bits));
        default:
            return share(static_cast<std::uint16_t>(bits));
        }
    }

    const tinygltf::Accessor& accessor;
    const unsigned char* bytes = nullptr;
    int width = 0;
    int componentBytes = 0;
    int stride = 0;
};

/// Joins primitives into the arrays of one mesh. glTF is right-handed and counts v from the top.
struct Converter {
    void Add(const tinygltf::Primitive& primitive)
    {
        const auto positions = primitive.attributes.find("POSITION");
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0 ||
            positions == primitive.attributes.end())
            throw DataError{"only indexed triangles can be drawn"};
        const std::size_t first = vertices.size();
        vertices.resize(first + Elements{model, positions->second}.Count());

        const auto read = [&](const char* name, auto assign) {
            if (const auto found = primitive.attributes.find(name); found != primitive.attributes.end()) {
                const Elements elements{model, found->second};
                // An attribute with more elements than there are positions makes at() throw; one
                // with fewer leaves the remaining vertices at their defaults.
                for (std::size_t index = 0; index < elements.Count(); ++index)
                    assign(vertices.at(first + index), elements.Vector(index));
            }
        };
        read("POSITION", [](Vertex& vertex, Vec4 value) { vertex.position = {-value.x, value.y, value.z}; });
        read("NORMAL", [](Vertex& vertex, Vec4 value) { vertex.normal = {-value.x, value.y, value.z}; });
        read("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = {value.x, 1 - value.y}; });
        read("COLOR_0", [](Vertex& vertex, Vec4 value) { vertex.color = Color::From(value); });
        // ShadeFlat works from here on and needs both the positions and the triangles, so it comes
        // last.
        const std::size_t firstIndex = indices.size();
        AddTriangles(Elements{model, primitive.indices}, first);
        if (!primitive.attributes.contains("NORMAL"))
            ShadeFlat(first, firstIndex);
    }

    /// What glTF asks for without normals. A vertex is split wherever the faces that share it turn.
    void ShadeFlat(std::size_t firstVertex, std::size_t firstIndex)
    {
        // The cosine of about 0.8 degrees.
        constexpr float SamePlane = 0.9999f;
        // The newest copy of each vertex is the likeliest to fit, since the two halves of a quad follow each other.
        std::vector<std::uint32_t> newest(vertices.size() - firstVertex);
        std::iota(newest.begin(), newest.end(), firstVertex);
        for (std::size_t triangle = firstIndex; triangle < indices.size(); triangle += 3) {
            const auto corner = [&](std::size_t offset) { return vertices[indices[triangle + offset]].position; };
            const Vec3 normal = glm::normalize(cross(corner(1) - corner(0), corner(2) - corner(0)));
            for (std::uint32_t& index : std::span{indices}.subspan(triangle, 3)) {
                // Each entry of indices is rewritten once, after this lookup, so here it still
                // names one of the vertices that newest covers.
                std::uint32_t& copy = newest[index - firstVertex];
                // A normal of zero marks a vertex that no face has taken yet, so the first face
                // uses it without a copy.
                if (vertices[copy].normal != Vec3{} && dot(vertices[copy].normal, normal) < SamePlane) {
                    copy = static_cast<std::uint32_t>(vertices.size());
                    vertices.push_back(vertices[index]);
                }
                vertices[copy].normal = normal;
                index = copy;
            }
        }
    }

    void AddTriangles(const Elements& corners, std::size_t firstVertex)
    {
        // Corners left over after the last whole triangle are ignored: 7 give two triangles.
        for (std::size_t triangle = 0; triangle + 2 < corners.Count(); triangle += 3) {
            // Negating x mirrors the mesh, so two corners are swapped to keep each face's front
            // outward: 4, 5, 6 is stored as 4, 6, 5.
            for (const std::size_t corner : {0, 2, 1}) {
                // A primitive counts its vertices from 0: with 100 already there, its 5 means
                // vertex 105.
                const std::size_t vertex = firstVertex + corners.Whole(triangle + corner);
                if (vertex >= vertices.size())
                    throw DataError{"a triangle names a vertex that is not there"};
                indices.push_back(vertex);
            }
        }
        // A running total and not a length: parts of 6 and 9 indices give 6 and 15.
        partEnds.push_back(indices.size());
    }

    const tinygltf::Model& model;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> partEnds;
};

Shared<MeshFile> LoadMeshFile(const std::string& path)
{
    // Null when the file cannot be read, while one that does not parse throws from the
    // constructor.
    const auto bytes = Resources::ReadFile(path + ".glb");
    return bytes ? std::make_shared<MeshFile>(*bytes) : nullptr;
}

HALVIK_RESOURCE_LOADER(MeshFile, LoadMeshFile)

} // namespace

MeshFile::MeshFile(std::string_view bytes) : model{std::make_unique<tinygltf::Model>()}
{
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF{}.LoadBinaryFromMemory(model.get(), &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        throw DataError{error};
}

// Defined where tinygltf::Model is a complete type, which deleting it needs.
MeshFile::~MeshFile() = default;

Shared<Mesh> MeshFile::Extract(std::string_view name) const
{
    // An empty name takes the first mesh, and of several with the same name the first is found.
    const auto found = std::ranges::find_if(
        model->meshes, [&](const tinygltf::Mesh& candidate) { return name.empty() || candidate.name == name; });
    if (found == model->meshes.end())
        return nullptr;

    Converter converter{*model};
    for (const tinygltf::Primitive& primitive : found->primitives)
        converter.Add(primitive);
    auto mesh = std::make_shared<Mesh>();
    mesh->Set(converter.vertices, converter.indices, converter.partEnds);
    return mesh;
}

} // namespace Engine
