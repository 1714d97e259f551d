/*
 * Checks how vertices are packed for the device and how a draft builds meshes from them. Slow,
 * plain versions of the packing rules give the expected bits, which are compared with the packed
 * vertex first at chosen edge values and then over many random ones. The last test compares meshes
 * made by a draft with meshes set from hand-written vertices and indices, and checks that reusing
 * the draft leaves earlier meshes untouched.
 */
#include "engine/render/MeshDraft.h"
#include "engine/render/gl/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using Gl::PackedVertex;

/// The rules one channel at a time: a normal's component to ten bits, half away from zero; a colour's channel to a
/// half float, flushing what lies under the smallest normal half and saturating at the largest.
std::uint32_t TenBits(float component)
{
    const float scaled = std::clamp(component, -1.0f, 1.0f) * 511;
    // The cast cuts towards zero, so adding half with the value's own sign rounds. For -0.5 that
    // is -255.5, then -256, which the mask turns into 0x300. A NaN would pass the clamp and make
    // the cast undefined, so the tests give normals none.
    return static_cast<std::uint32_t>(static_cast<int>(scaled + std::copysign(0.5f, scaled))) & 0x3ff;
}

// The result has 64 bits because the caller shifts it by up to 48.
std::uint64_t Half(float channel)
{
    const auto bits = std::bit_cast<std::uint32_t>(channel);
    const std::uint32_t sign = bits >> 16 & 0x8000, magnitude = bits & 0x7fffffff;
    // This is 2^-14, the smallest normal half; anything under it keeps only its sign.
    if (magnitude < 0x38800000)
        return sign;
    // Adding 0x1000, half of the 13 bits dropped, rounds to nearest, and subtracting 0x38000000
    // moves the exponent's bias from 127 to 15. For 1 this gives 0x3c00. Infinity and NaN exceed
    // the limit and become 0x7bff, which is 65504; even the largest magnitude plus 0x1000 fits in
    // 32 bits.
    return sign | (std::min(magnitude + 0x1000, 0x477fe000u) - 0x38000000) >> 13;
}

void ExpectPacked(const Vertex& vertex)
{
    const PackedVertex packed{vertex};
    EXPECT_EQ(packed.position, vertex.position);
    EXPECT_EQ(packed.uv, vertex.uv);
    // The x component takes the lowest ten bits and the top two stay zero.
    EXPECT_EQ(packed.normal, TenBits(vertex.normal.x) | TenBits(vertex.normal.y) << 10 | TenBits(vertex.normal.z) << 20)
        << vertex.normal.x << ' ' << vertex.normal.y << ' ' << vertex.normal.z;
    // Failures print the channels as bits, since NaNs and tiny values can't be told apart as
    // decimals.
    EXPECT_EQ(packed.color, Half(vertex.color.r) | Half(vertex.color.g) << 16 | Half(vertex.color.b) << 32 |
                                Half(vertex.color.a) << 48)
        << std::hex << std::bit_cast<std::uint32_t>(vertex.color.r) << ' '
        << std::bit_cast<std::uint32_t>(vertex.color.g) << ' ' << std::bit_cast<std::uint32_t>(vertex.color.b) << ' '
        << std::bit_cast<std::uint32_t>(vertex.color.a);
}

TEST(VertexPacking, KeepsEachChannelInItsPlaceAtTheEdgesOfItsRange)
{
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // 1 / 1022 scales to half a step, 511 / 1022, where the rounding away from zero shows.
    const float normals[] = {0,           -0.0f,        1,      -1,       2,        -2, 0.5f, -0.5f,
                             1.0f / 1022, -1.0f / 1022, 0.999f, Infinity, -Infinity};
    // 65520 is where ordinary rounding to a half would reach infinity, but here it must stay at
    // 65504. Both 6.1035e-5 and 6.1e-5 lie just under 2^-14 and flush to zero.
    const float channels[] = {0,
                              -0.0f,
                              1,
                              -1,
                              65504,
                              65519,
                              65520,
                              -65520,
                              1e9f,
                              6.1035e-5f,
                              6.1e-5f,
                              -6.1e-5f,
                              1e-40f,
                              2.5f,
                              Infinity,
                              -Infinity,
                              std::numeric_limits<float>::quiet_NaN(),
                              std::bit_cast<float>(0x7fffffffu),
                              std::bit_cast<float>(0xffffffffu)};
    for (const float normal : normals)
        for (const float channel : channels)
            ExpectPacked({.position = {1, -2, 3},
                          .normal = {normal, -normal, 0.25f},
                          .uv = {0.5f, normal},
                          .color = {channel, 0.125f, -channel, 1}});
}

TEST(VertexPacking, AgreesWithTheRulesOverManyValues)
{
    std::mt19937 generator{7};
    // Reaches past 1 on both sides so that the clamp is tried too.
    std::uniform_real_distribution<float> normal{-1.5f, 1.5f};
    std::uniform_int_distribution<std::uint32_t> bits;
    // Any pattern of bits may come up, including infinities, NaNs and values too small for a half.
    const auto channel = [&] { return std::bit_cast<float>(bits(generator)); };
    for (int sample = 0; sample < 20000; ++sample) {
        const Vertex vertex{.normal = {normal(generator), normal(generator), normal(generator)},
                            .uv = {normal(generator), normal(generator)},
                            .color = {channel(), channel(), channel(), channel()}};
        ExpectPacked(vertex);
        // Stops at the first bad sample, which is enough to find the fault without thousands of
        // messages.
        if (HasFailure())
            return;
    }
}

void ExpectSameMesh(const Mesh& mesh, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices)
{
    // Comparing with another mesh, and not with the vertices themselves, lets any rounding in
    // storage fall alike on both sides.
    Mesh expected;
    expected.Set(vertices, indices);
    // Ends the comparison here if the counts differ, so that the loops below do not read indices
    // the mesh lacks.
    ASSERT_EQ(mesh.TriangleCount(), expected.TriangleCount());
    for (std::size_t index = 0; index < indices.size(); ++index)
        EXPECT_EQ(mesh.IndexAt(index), expected.IndexAt(index)) << index;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const Vertex made = mesh.VertexAt(index), wanted = expected.VertexAt(index);
        EXPECT_EQ(made.position, wanted.position) << index;
        EXPECT_EQ(made.normal, wanted.normal) << index;
        EXPECT_EQ(made.uv, wanted.uv) << index;
        EXPECT_EQ(made.color, wanted.color) << index;
    }
    EXPECT_EQ(mesh.LocalBounds().center, expected.LocalBounds().center);
    EXPECT_EQ(mesh.LocalBounds().extents, expected.LocalBounds().extents);
}

/// A draft packs as it goes, and hands its vertices over in exchange for the mesh's: each mesh must keep its own.
TEST(VertexPacking, ADraftMakesTheMeshesThatItsVerticesWouldMakeOneAfterAnother)
{
    const Color orange{1, 0.5f, 0.25f, 0.75f}, blue{0.1f, 0.2f, 0.9f, 0.3f};
    const Vec3 center{1, 2, 3}, right{0.5f, 0, 0.1f}, up{0, 2, 0};
    const Rect uv{{0.25f, 0.5f}, {0.75f, 1}};
    // This order of the cross product gives a normal towards -z for these vectors, matching the
    // winding 0, 1, 2.
    const Vec3 normal = Normalized(cross(up, right));
    const Vertex quad[] = {{center - right - up, normal, uv.min, orange},
                           {center - right + up, normal, {uv.min.x, uv.max.y}, orange},
                           {center + right - up, normal, {uv.max.x, uv.min.y}, orange},
                           {center + right + up, normal, uv.max, orange}};
    const Vec3 side{0, 0, 0.5f};
    // Each rung gives two vertices, at the centre minus and plus the side, with v at 0 and 1 and
    // the normal up.
    const Vertex band[] = {{Vec3{-4} - side, Axis::Up, {0, 0}, blue},     {Vec3{-4} + side, Axis::Up, {0, 1}, blue},
                           {Vec3{7} - side, Axis::Up, {0.5f, 0}, orange}, {Vec3{7} + side, Axis::Up, {0.5f, 1}, orange},
                           {Vec3{9} - side, Axis::Up, {1, 0}, blue},      {Vec3{9} + side, Axis::Up, {1, 1}, blue}};
    const std::uint32_t quadIndices[] = {0, 1, 2, 2, 1, 3};
    // A rung after the first adds two triangles that join it to the one before, so three rungs
    // make 12 indices.
    const std::uint32_t bandIndices[] = {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5};

    MeshDraft draft;
    Mesh first, second;
    draft.AddQuad(center, right, up, orange, uv);
    draft.MoveInto(first);
    // The last argument starts a new band; without it the rung would be joined to whatever came
    // before.
    draft.AddRung(Vec3{-4}, side, blue, 0, true);
    draft.AddRung(Vec3{7}, side, orange, 0.5f, false);
    draft.AddRung(Vec3{9}, side, blue, 1, false);
    draft.MoveInto(second);
    ExpectSameMesh(first, quad, quadIndices);
    ExpectSameMesh(second, band, bandIndices);

    draft.AddQuad(center, right, up, orange, uv);
    // The second mesh already holds the band, so the draft takes its storage in exchange. The
    // first mesh must not notice.
    draft.MoveInto(second);
    ExpectSameMesh(first, quad, quadIndices);
    ExpectSameMesh(second, quad, quadIndices);
    // Nothing was added since the last move, so the first mesh must end up empty, without old
    // vertices from the storage it receives.
    draft.MoveInto(first);
    EXPECT_EQ(first.TriangleCount(), 0);
    ExpectSameMesh(second, quad, quadIndices);

    // A run of quads after a band, as a particle system adds them: the quads' numbers follow the band's.
    draft.AddRung(Vec3{-4}, side, blue, 0, true);
    draft.AddRung(Vec3{7}, side, orange, 0.5f, false);
    // The number given here matches the two calls that follow, and EndQuads closes the run before
    // the draft is moved.
    draft.BeginQuads(2);
    draft.AddQuadCorners(center, right, up, orange, uv);
    draft.AddQuadCorners(center, right, up, orange, uv);
    draft.EndQuads();
    draft.MoveInto(first);
    std::vector<Vertex> runVertices{std::begin(band), std::begin(band) + 4};
    std::vector<std::uint32_t> runIndices{std::begin(bandIndices), std::begin(bandIndices) + 6};
    // The band's two rungs take vertices 0 to 3, so the quads start at 4 and 8.
    for (const std::uint32_t start : {4u, 8u}) {
        runVertices.insert(runVertices.end(), std::begin(quad), std::end(quad));
        for (const std::uint32_t index : quadIndices)
            runIndices.push_back(start + index);
    }
    ExpectSameMesh(first, runVertices, runIndices);
}

} // namespace
