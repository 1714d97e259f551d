#pragma once

#include "engine/base/Maths.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RacerCustomData;

/// The opaque car pictures kept in the cache folder across launches, so that a launch that finds one unchanged need
/// not take it again. A file is keyed by everything that shapes its picture: the car, its look, its size in pixels, the
/// build of the program and the content that it draws with. One that is damaged, cut short or made for another key
/// reads as none. Without a cache folder nothing is kept. Called on the main thread.
class RacerPictureFiles {
public:
    /// The picture's pixels as RenderTexture::ReadPacked gives them.
    using Packed = std::vector<std::uint16_t>;

    /// Waits first for the file should it still be being written.
    static std::optional<Packed> Read(int racerId, const RacerCustomData& custom, Vec2i size);
    /// Replaces the file in one step, on a thread of its own, so that the disk never holds up a frame; a failure is
    /// logged, and the picture is then taken again at a later launch.
    static void Write(int racerId, const RacerCustomData& custom, Vec2i size, const Packed& pixels);
    /// One file for each car and size: a new look or build replaces it.
    static std::string PathOf(int racerId, Vec2i size);
};
