#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <string>
#include <vector>

inline namespace Engine {

/// A picture in main memory: RGBA bytes with straight alpha, bottom row first.
struct Pixels {
    static constexpr int Channels = 4;
    static constexpr std::int64_t UsualLimit = std::int64_t{8192} * 8192;

    static Pixels Filled(Vec2i size, Color color);
    /// A PNG or JPEG. Nothing when it is malformed or has more pixels than the limit, which is tested before decoding.
    static std::optional<Pixels> Decode(std::string_view bytes, std::int64_t pixelLimit = UsualLimit);
    /// The size that a PNG or JPEG declares, without decoding it.
    static std::optional<Vec2i> Measure(std::string_view bytes);
    std::string EncodePng() const;

    /// Throws for a point outside.
    Color At(Vec2i point) const;
    /// Overwrites a part. Throws std::out_of_range when it does not fit.
    void Paste(Vec2i corner, const Pixels& part);
    /// Gives the transparent pixels around every shape the colour of its edge. Filtering mixes their colour in, and
    /// the black that they usually hold would draw a dark fringe.
    void BleedEdges();

    Vec2i size;
    std::vector<std::uint8_t> rgba;
};

} // namespace Engine
