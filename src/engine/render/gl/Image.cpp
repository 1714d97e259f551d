/*
 * Puts RGBA bytes into device textures, packs them to 16 bits for the opaque format, and tracks
 * how much memory they take. The constructor makes level 0 through Upload; later writes replace
 * its content and mark the mipmaps stale through Touch. Bind then brings the texture parameters
 * and the mipmaps up to date before the texture is used. A running total is shared by the images
 * of the open context, and each image remembers its own share so that it can take it back.
 */
#include "engine/render/gl/Image.h"

#include "engine/render/gl/Context.h"

#include <GLES3/gl3.h>
// The extensions need the types of the core header.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

inline namespace Engine {
namespace Gl {
namespace {

// With mipmaps, a software renderer reads the nearest level instead of blending two, which halves
// the texels fetched for a pixel.
GLint ShrinkingFilter(Sampling sampling)
{
    if (!sampling.hasMipmaps)
        return sampling.isSmooth ? GL_LINEAR : GL_NEAREST;
    return Capable().isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

/// The bytes of the images made under the open context; those of a closed one went with it.
std::size_t& CountedBytes()
{
    static int era = Handle::Era();
    static std::size_t bytes = 0;
    // The reset is lazy: the first call after the handles were emptied sees a new era and starts
    // again from zero.
    if (era != Handle::Era()) {
        era = Handle::Era();
        bytes = 0;
    }
    return bytes;
}

/// Each pixel the mean of the two by two that it stands for. An odd side leaves its last pixel out, as the levels of a
/// chain round down; a side of one pixel reads it twice.
std::vector<std::uint8_t> Halved(const std::uint8_t* rgba, Vec2i size, Vec2i half)
{
    constexpr int Channels = 4;
    std::vector<std::uint8_t> halved(static_cast<std::size_t>(half.x) * half.y * Channels);
    const auto at = [&](int x, int y) { return rgba + (static_cast<std::size_t>(y) * size.x + x) * Channels; };
    std::uint8_t* pixel = halved.data();
    for (int y = 0; y < half.y; ++y) {
        // With a height of 5, half is 2: rows 0 and 1 make the first row, 2 and 3 the second, and
        // row 4 is left out. With a height of 1, bottom is clamped to 0, the same row as top.
        const int top = 2 * y, bottom = std::min(2 * y + 1, size.y - 1);
        for (int x = 0; x < half.x; ++x, pixel += Channels) {
            const int left = 2 * x, right = std::min(2 * x + 1, size.x - 1);
            const std::uint8_t *a = at(left, top), *b = at(right, top), *c = at(left, bottom), *d = at(right, bottom);
            // Adding 2 before the division rounds to nearest: 10, 10, 11 and 11 add up to 42, and
            // 44 / 4 gives 11.
            for (int channel = 0; channel < Channels; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
        }
    }
    return halved;
}

/// Rows of sixteen-bit pixels of an odd width end halfway through a word, where the device reads the next one from the
/// next whole word unless told otherwise.
class SixteenBitRows {
public:
    SixteenBitRows() { glPixelStorei(GL_UNPACK_ALIGNMENT, 2); }
    // Puts back 4, the default of GL, not the value found on entry, so code around such a scope
    // has to work with 4.
    ~SixteenBitRows() { glPixelStorei(GL_UNPACK_ALIGNMENT, 4); }
    SixteenBitRows(const SixteenBitRows&) = delete;
    SixteenBitRows& operator=(const SixteenBitRows&) = delete;
};

} // namespace

std::vector<std::uint16_t> PackOpaqueExactly(std::size_t count, const std::uint8_t* rgba)
{
    // Rounds to the nearest level. Level 16 of 31 stands for byte 132, and (132 * 31 + 127) / 255
    // gives 16 again.
    const auto reduce = [](int value, int bits) {
        const int levels = (1 << bits) - 1;
        return (value * levels + 255 / 2) / 255;
    };
    std::vector<std::uint16_t> pixels(count);
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint8_t* pixel = rgba + index * 4;
        // Red takes the top five bits, green the middle six and blue the low five, the layout of
        // GL_UNSIGNED_SHORT_5_6_5.
        pixels[index] =
            static_cast<std::uint16_t>(reduce(pixel[0], 5) << 11 | reduce(pixel[1], 6) << 5 | reduce(pixel[2], 5));
    }
    return pixels;
}

std::vector<std::uint16_t> PackOpaque(Vec2i corner, Vec2i extent, const std::uint8_t* rgba)
{
    constexpr int Thresholds = 16;
    // Four rows of four, holding each number from 0 to 15 once, so a four by four block of one
    // colour meets every threshold.
    constexpr std::array<int, Thresholds> Bayer{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    // A channel's level for each threshold and byte, worked out once: a picture has millions of pixels.
    using Levels = std::array<std::array<std::uint8_t, 256>, Thresholds>;
    const auto levelsOf = [](int bits) {
        const int levels = (1 << bits) - 1;
        Levels table{};
        // The threshold adds up to 15/16 of a level before rounding down. Byte 100 at five bits is
        // level 12.16: thresholds 14 and 15 lift it to 13 and the other fourteen leave it at 12,
        // so the block averages close to the true value. Bytes 0 and 255 give the same level at
        // every threshold, so pure black and white show no pattern.
        for (int threshold = 0; threshold < Thresholds; ++threshold)
            for (int value = 0; value < 256; ++value)
                table[threshold][value] = static_cast<std::uint8_t>(
                    std::min((value * levels * Thresholds + threshold * 255) / (255 * Thresholds), levels));
        return table;
    };
    static const Levels fiveBits = levelsOf(5);
    static const Levels sixBits = levelsOf(6);

    std::vector<std::uint16_t> pixels(static_cast<std::size_t>(extent.x) * extent.y);
    for (int y = 0; y < extent.y; ++y) {
        // The row and column of the pattern come from the position in the whole picture, so parts
        // written separately join without a seam. Row 6 + 3 = 9 uses pattern row 1, which starts
        // at entry 4. The corner must not be negative, as the remainder would then index before
        // the table.
        const int* thresholds = &Bayer[(corner.y + y) % 4 * 4];
        const std::size_t rowStart = static_cast<std::size_t>(y) * extent.x;
        for (int x = 0; x < extent.x; ++x) {
            const std::uint8_t* pixel = rgba + (rowStart + x) * 4;
            const int threshold = thresholds[(corner.x + x) % 4];
            pixels[rowStart + x] =
                static_cast<std::uint16_t>(fiveBits[threshold][pixel[0]] << 11 | sixBits[threshold][pixel[1]] << 5 |
                                           fiveBits[threshold][pixel[2]]);
        }
    }
    return pixels;
}

Image::Image(Shape shape, Vec2i size, const std::uint8_t* rgba, Format format, std::optional<Sampling> first)
    : handle{Handle::Kind::Texture},
      target{shape == Shape::Cube ? GLenum{GL_TEXTURE_CUBE_MAP} : GLenum{GL_TEXTURE_2D}},
      size{size},
      format{format}
{
    if (first)
        ApplySampling(*first);
    // ApplySampling selects the texture too, but it runs just when a first sampling was given, and
    // Upload works on whichever texture is selected.
    EditTexture(target, Name());
    Count(BytesOf(shape, size, format));
    if (shape == Shape::Flat) {
        Upload(GL_TEXTURE_2D, 0, size, rgba);
        return;
    }
    // Six faces in the order of the GL constants: +X, -X, +Y, -Y, +Z, -Z. At 256 by 256 a face has
    // 262144 bytes, so face 2 starts at byte 524288. A null pointer is passed on as null, not
    // offset.
    const std::ptrdiff_t faceBytes = std::ptrdiff_t{4} * size.x * size.y;
    for (int face = 0; face < CubeFaces; ++face)
        Upload(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, size, rgba ? rgba + face * faceBytes : nullptr);
}

// Allocates one level of the selected texture and fills it if there are bytes. The caller must
// have called EditTexture first.
void Image::Upload(unsigned part, int level, Vec2i extent, const std::uint8_t* rgba)
{
    if (format == Format::Rgba) {
        glTexImage2D(part, level, GL_RGBA8, extent.x, extent.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return;
    }
    glTexImage2D(part, level, GL_RGB565, extent.x, extent.y, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, nullptr);
    // Packed a band of rows at a time, which spares a large picture a whole copy of itself at the moment that the
    // device makes room for it.
    constexpr int BandRows = 64;
    // A picture of 150 rows goes in bands of 64, 64 and 22. Each band passes its own first row as
    // the corner, so the dither runs on across the joints.
    const SixteenBitRows rows;
    for (int y = 0; rgba && y < extent.y; y += BandRows) {
        const Vec2i band{extent.x, std::min(BandRows, extent.y - y)};
        const std::uint8_t* first = rgba + static_cast<std::size_t>(y) * extent.x * 4;
        glTexSubImage2D(part, level, 0, y, band.x, band.y, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                        PackOpaque({0, y}, band, first).data());
    }
}

void Image::WriteMipmaps(const std::uint8_t* rgba)
{
    if (target != GL_TEXTURE_2D)
        throw std::logic_error{"only a flat image takes its mipmaps from bytes"};
    // An empty image has no pixels to average, yet the clamp to 1 below would ask Halved for one.
    if (size.x < 1 || size.y < 1)
        return;
    EditTexture(target, Name());
    std::vector<std::uint8_t> level;
    Vec2i extent = size;
    // A 5 by 3 image gets levels of 2 by 1 and 1 by 1. Averages are taken from RGBA bytes, not
    // from packed pixels, so the rounding to 16 bits does not build up from level to level.
    for (int index = 1; extent != Vec2i{1}; ++index) {
        const Vec2i half = glm::max(extent / 2, 1);
        level = Halved(index == 1 ? rgba : level.data(), extent, half);
        Upload(GL_TEXTURE_2D, index, half, level.data());
        extent = half;
    }
    // Keeps Bind from generating the chain again over these levels.
    hasFreshMipmaps = true;
    // The chain is counted the first time; writing it again reuses the same levels.
    if (!std::exchange(hasMipmaps, true))
        Count(MipmapBytesOf(bytes));
}

Image::Image(Image&& other) noexcept
    : handle{std::move(other.handle)},
      target{other.target},
      size{other.size},
      format{other.format},
      sampling{other.sampling},
      hasFreshMipmaps{other.hasFreshMipmaps},
      hasMipmaps{other.hasMipmaps},
      bytes{std::exchange(other.bytes, 0)}
{
}

Image& Image::operator=(Image&& other) noexcept
{
    if (this == &other)
        return *this;
    // Has to come before the handle is replaced, because Uncount asks the old handle whether its
    // bytes are still in the total.
    Uncount();
    // The old handle goes to the other, which no longer counts it.
    handle = std::move(other.handle);
    target = other.target;
    size = other.size;
    format = other.format;
    sampling = other.sampling;
    hasFreshMipmaps = other.hasFreshMipmaps;
    hasMipmaps = other.hasMipmaps;
    bytes = std::exchange(other.bytes, 0);
    return *this;
}

Image::~Image()
{
    Uncount();
}

std::size_t Image::BytesOnDevice()
{
    return CountedBytes();
}

std::size_t Image::BytesOf(Shape shape, Vec2i size, Format format)
{
    // A 256 by 128 flat picture takes 131072 bytes as Rgba and 65536 as Opaque16. The sides are
    // widened before they are multiplied, so large sizes don't overflow an int.
    const std::size_t pixelBytes = format == Format::Rgba ? 4 : 2;
    const std::size_t faces = shape == Shape::Cube ? CubeFaces : 1;
    return faces * pixelBytes * static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

void Image::Count(std::size_t added)
{
    bytes += added;
    CountedBytes() += added;
}

void Image::Uncount()
{
    // An image of a closed context is no longer part of the total, and subtracting it would wrap
    // the unsigned number round.
    if (handle)
        CountedBytes() -= bytes;
    bytes = 0;
}

// Changes part of level 0. The target itself names the picture to write, which GL accepts for a
// flat texture but not for a cube.
void Image::Write(Vec2i corner, Vec2i extent, const std::uint8_t* rgba)
{
    EditTexture(target, Name());
    if (format == Format::Rgba) {
        glTexSubImage2D(target, 0, corner.x, corner.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else {
        const SixteenBitRows rows;
        glTexSubImage2D(target, 0, corner.x, corner.y, extent.x, extent.y, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                        PackOpaque(corner, extent, rgba).data());
    }
    Touch();
}

// Reads size.x * size.y pixels with no gaps between rows, and does no dithering.
void Image::WritePacked(const std::uint16_t* pixels)
{
    EditTexture(target, Name());
    const SixteenBitRows rows;
    glTexSubImage2D(target, 0, 0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, pixels);
    Touch();
}

void Image::CopyFace(int face)
{
    EditTexture(target, Name());
    // Copies from the lower left corner of the bound read framebuffer, over an area the size of
    // the face.
    glCopyTexSubImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, 0, 0, 0, 0, size.x, size.y);
    Touch();
}

void Image::Bind(int unit, Sampling wanted)
{
    // An image not yet given a sampling differs from any wanted one, so its first Bind sets the
    // parameters.
    if (sampling != wanted)
        ApplySampling(wanted);
    // The flag changes just when mipmaps are wanted. A bind without them leaves a stale chain
    // marked stale for a later bind that needs it.
    if (wanted.hasMipmaps && !std::exchange(hasFreshMipmaps, true)) {
        EditTexture(target, Name());
        glGenerateMipmap(target);
        // A chain of halves adds a third.
        if (!std::exchange(hasMipmaps, true))
            Count(bytes / 3);
    }
    BindTexture(unit, target, Name());
}

void Image::ApplySampling(Sampling wanted)
{
    sampling = wanted;
    EditTexture(target, Name());
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, ShrinkingFilter(wanted));
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, wanted.isSmooth ? GL_LINEAR : GL_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(target, axis, wanted.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // The parameter stays with the texture, so it goes back to 1 when a sampling without mipmaps
    // follows one with them.
    if (Capable().anisotropy > 1)
        glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, wanted.hasMipmaps ? Capable().anisotropy : 1);
}

} // namespace Gl
} // namespace Engine
