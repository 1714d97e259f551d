#pragma once

#include "engine/base/Maths.h"
#include "engine/render/gl/Handle.h"

#include <cstdint>
#include <optional>
#include <vector>

inline namespace Engine {
namespace Gl {

inline constexpr int CubeFaces = 6;

struct Sampling {
    bool isSmooth = true;
    bool hasMipmaps = false;
    bool repeats = false;
    bool operator==(const Sampling&) const = default;
};

/// Five, six and five bits of red, green and blue from RGBA bytes, with an ordered dither that keeps gradients free of
/// bands; the pattern is that of the whole picture, from the corner of the part given.
std::vector<std::uint16_t> PackOpaque(Vec2i corner, Vec2i extent, const std::uint8_t* rgba);
/// The same without the dither: RGBA bytes read from a 16-bit image give back its pixels exactly.
std::vector<std::uint16_t> PackOpaqueExactly(std::size_t count, const std::uint8_t* rgba);

/// A texture on the device, flat or a cube, given RGBA bytes.
class Image {
public:
    enum class Shape { Flat, Cube };
    /// Opaque pictures may take half the memory at 16 bits a pixel, dithered, where filtering hides the steps.
    enum class Format { Rgba, Opaque16 };

    Image() = default;
    /// A cube's faces follow each other in the bytes. Without bytes the content is undefined. The sampling that it is
    /// first bound with, when known, is set before the bytes go: the driver then lays out room for mipmaps at once,
    /// rather than copying the picture into a larger image when they come.
    Image(Shape shape, Vec2i size, const std::uint8_t* rgba, Format format = Format::Rgba,
          std::optional<Sampling> first = std::nullopt);
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    /// The bytes that the images of the open context take on the device, mipmaps included.
    static std::size_t BytesOnDevice();
    /// What an image of that size and format takes, before mipmaps.
    static std::size_t BytesOf(Shape shape, Vec2i size, Format format);
    /// What a chain of halves adds to an image of so many bytes: a third.
    static std::size_t MipmapBytesOf(std::size_t bytes) { return bytes / 3; }

    explicit operator bool() const { return static_cast<bool>(handle); }
    unsigned Name() const { return handle.Name(); }

    void Write(Vec2i corner, Vec2i extent, const std::uint8_t* rgba);
    /// Overwrites an opaque image whole with pixels already of five, six and five bits.
    void WritePacked(const std::uint16_t* pixels);
    /// Makes a flat image's mipmaps from the RGBA bytes of its full size, each level halving the one before on the
    /// processor. Made by the software renderer, they would first cost a shader compiled for each kind of image, a
    /// tenth of a second or more.
    void WriteMipmaps(const std::uint8_t* rgba);
    /// Fills one face of a cube from the bound target.
    void CopyFace(int face);
    /// The content changed from outside, so the mipmaps are stale.
    void Touch() { hasFreshMipmaps = false; }
    void Bind(int unit, Sampling wanted);

private:
    void Upload(unsigned part, int level, Vec2i extent, const std::uint8_t* rgba);
    void ApplySampling(Sampling wanted);
    void Count(std::size_t added);
    void Uncount();

    Handle handle;
    unsigned target = 0;
    Vec2i size;
    Format format = Format::Rgba;
    std::optional<Sampling> sampling;
    bool hasFreshMipmaps = false;
    bool hasMipmaps = false;
    /// What this one adds to BytesOnDevice.
    std::size_t bytes = 0;
};

} // namespace Gl
} // namespace Engine
