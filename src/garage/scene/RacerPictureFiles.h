#pragma once

#include "engine/base/Maths.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RacerCustomData;

/// The opaque car pictures kept in the cache folder across launches, so that a launch that finds one unchanged need
/// not take it again. A file is keyed by everything that shapes its picture: the car, its look, its size in pixels and
/// the build of the program. One that is damaged, cut short or made for another key reads as none. Main thread.
class RacerPictureFiles {
public:
    /// The picture's pixels as RenderTexture::ReadPacked gives them.
    using Packed = std::vector<std::uint16_t>;

    static std::optional<Packed> Read(int racerId, const RacerCustomData& custom, Vec2i size);
    /// Replaces the file in one step; false, logged, when it could not be written.
    static bool Write(int racerId, const RacerCustomData& custom, Vec2i size, const Packed& pixels);
    /// One file for each car and size: a new look or build replaces it.
    static std::string PathOf(int racerId, Vec2i size);
};
