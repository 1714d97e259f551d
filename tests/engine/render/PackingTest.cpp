#include "engine/render/gl/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace {

using Gl::PackedVertex;

/// The rules one channel at a time: a normal's component to ten bits, half away from zero; a colour's channel to a
/// half float, flushing what lies under the smallest normal half and saturating at the largest.
std::uint32_t TenBits(float component)
{
    const float scaled = std::clamp(component, -1.0f, 1.0f) * 511;
    return static_cast<std::uint32_t>(static_cast<int>(scaled + std::copysign(0.5f, scaled))) & 0x3ff;
}

std::uint64_t Half(float channel)
{
    const auto bits = std::bit_cast<std::uint32_t>(channel);
    const std::uint32_t sign = bits >> 16 & 0x8000, magnitude = bits & 0x7fffffff;
    if (magnitude < 0x38800000)
        return sign;
    return sign | (std::min(magnitude + 0x1000, 0x477fe000u) - 0x38000000) >> 13;
}

void ExpectPacked(const Vertex& vertex)
{
    const PackedVertex packed{vertex};
    EXPECT_EQ(packed.position, vertex.position);
    EXPECT_EQ(packed.uv, vertex.uv);
    EXPECT_EQ(packed.normal, TenBits(vertex.normal.x) | TenBits(vertex.normal.y) << 10 | TenBits(vertex.normal.z) << 20)
        << vertex.normal.x << ' ' << vertex.normal.y << ' ' << vertex.normal.z;
    EXPECT_EQ(packed.color, Half(vertex.color.r) | Half(vertex.color.g) << 16 | Half(vertex.color.b) << 32 |
                                Half(vertex.color.a) << 48)
        << std::hex << std::bit_cast<std::uint32_t>(vertex.color.r) << ' '
        << std::bit_cast<std::uint32_t>(vertex.color.g) << ' ' << std::bit_cast<std::uint32_t>(vertex.color.b) << ' '
        << std::bit_cast<std::uint32_t>(vertex.color.a);
}

TEST(VertexPacking, KeepsEachChannelInItsPlaceAtTheEdgesOfItsRange)
{
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const float normals[] = {0,           -0.0f,        1,      -1,       2,        -2, 0.5f, -0.5f,
                             1.0f / 1022, -1.0f / 1022, 0.999f, Infinity, -Infinity};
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
    std::uniform_real_distribution<float> normal{-1.5f, 1.5f};
    std::uniform_int_distribution<std::uint32_t> bits;
    const auto channel = [&] { return std::bit_cast<float>(bits(generator)); };
    for (int sample = 0; sample < 20000; ++sample) {
        const Vertex vertex{.normal = {normal(generator), normal(generator), normal(generator)},
                            .uv = {normal(generator), normal(generator)},
                            .color = {channel(), channel(), channel(), channel()}};
        ExpectPacked(vertex);
        if (HasFailure())
            return;
    }
}

} // namespace
