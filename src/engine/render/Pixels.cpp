/*
 * Turns PNG or JPEG bytes into RGBA pixels and back, and edits pixels in memory. Memory holds the
 * bottom row first while files hold the top row first, so both directions pass through Flipped.
 * Decoding goes through Measure first, so that the signature, the length and the pixel count are
 * tested before room is made for the picture. Offset places rows and points for the rest of the
 * code.
 */
#include "engine/render/Pixels.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

inline namespace Engine {
namespace {

constexpr float FullByte = 255;

// Widened before multiplying, so that a large picture does not overflow an int. In a picture 10
// wide, the point (3, 2) lies at (2 * 10 + 3) * 4 = 92.
std::ptrdiff_t Offset(Vec2i size, Vec2i point)
{
    return (std::ptrdiff_t{point.y} * size.x + point.x) * Pixels::Channels;
}

std::ptrdiff_t ByteCount(Vec2i size)
{
    // The start of the row just past the last one is the length of the whole: 10 by 4 pixels give
    // 160.
    return Offset(size, {0, size.y});
}

/// Files store the top row first.
std::vector<std::uint8_t> Flipped(const std::uint8_t* rgba, Vec2i size)
{
    std::vector<std::uint8_t> rows;
    rows.reserve(ByteCount(size));
    // A row ends where the next begins, which holds for the top row too, as its end is the end of
    // the buffer.
    for (int y = size.y - 1; y >= 0; --y)
        rows.insert(rows.end(), rgba + Offset(size, {0, y}), rgba + Offset(size, {0, y + 1}));
    return rows;
}

/// The decoder knows more formats, which pictures from the network have no business reaching.
bool IsPngOrJpeg(std::string_view bytes)
{
    // Only the leading bytes are compared, so what passes here can still fail to decode.
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
}

const stbi_uc* Unsigned(std::string_view bytes)
{
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

constexpr int Alpha = 3;

constexpr int BleedReach = 2;

/// Along one row: a transparent pixel within reach after a visible one takes its colour.
void BleedAlong(std::uint8_t* pixels, std::ptrdiff_t start, std::ptrdiff_t step, int count)
{
    // Far enough back that index 0 is already 3 away, out of reach: no pixel is copied from before
    // the row's start.
    int lastVisible = -BleedReach - 1;
    for (int index = 0; index < count; ++index) {
        std::uint8_t* pixel = pixels + start + index * step;
        // The colour travels one pixel at a time: after a visible pixel at 4, 5 copies from 4 and
        // 6 from 5, while 7 is 3 away and stays. Alpha is not copied, so a filled pixel never
        // counts as visible.
        if (pixel[Alpha] != 0)
            lastVisible = index;
        else if (index - lastVisible <= BleedReach)
            std::copy_n(pixel - step, Alpha, pixel);
    }
}

/// The same down every column at once, a row at a time, so that the pixels are read in the order that they are stored.
void BleedAlongColumns(std::uint8_t* pixels, Vec2i size, bool isDownwards)
{
    // Negative on the way up, so that subtracting it leads to the row visited just before in
    // either direction.
    const std::ptrdiff_t rowStep = Offset(size, {0, 1}) * (isDownwards ? 1 : -1);
    // Each column remembers its own last visible row, as the columns are swept side by side.
    std::vector<int> lastVisible(size.x, -BleedReach - 1);
    for (int index = 0; index < size.y; ++index) {
        std::uint8_t* row = pixels + Offset(size, {0, isDownwards ? index : size.y - 1 - index});
        for (int x = 0; x < size.x; ++x) {
            std::uint8_t* pixel = row + std::ptrdiff_t{x} * Pixels::Channels;
            if (pixel[Alpha] != 0)
                lastVisible[x] = index;
            else if (index - lastVisible[x] <= BleedReach)
                std::copy_n(pixel - rowStep, Alpha, pixel);
        }
    }
}

} // namespace

Pixels Pixels::Filled(Vec2i size, Color color)
{
    // Clamping keeps the conversion to a byte in range, and rounding takes a component of 0.5 from
    // 127.5 to 128.
    const glm::vec<Channels, std::uint8_t> bytes{glm::round(glm::clamp(color.Rgba(), 0.0f, 1.0f) * FullByte)};
    Pixels pixels{size, std::vector<std::uint8_t>(ByteCount(size))};
    if (color != Color::Clear)
        for (std::size_t index = 0; index < pixels.rgba.size(); ++index)
            pixels.rgba[index] = bytes[static_cast<int>(index % Channels)];
    return pixels;
}

std::optional<Vec2i> Pixels::Measure(std::string_view bytes)
{
    Vec2i size;
    // The decoder takes its length as an int, so longer input is turned away before the cast.
    if (!IsPngOrJpeg(bytes) || !std::in_range<int>(bytes.size()) ||
        !stbi_info_from_memory(Unsigned(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr))
        return std::nullopt;
    return size;
}

std::optional<Pixels> Pixels::Decode(std::string_view bytes, std::int64_t pixelLimit)
{
    std::optional<Vec2i> size = Measure(bytes);
    // Multiplied in 64 bits, as the declared sides alone may overflow an int. A picture of exactly
    // the limit passes.
    if (!size || std::int64_t{size->x} * size->y > pixelLimit)
        return std::nullopt;
    // Asking for four channels gives a picture without alpha an opaque one. The pointer frees the
    // decoder's buffer on every way out, after Flipped has copied it.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded{
        stbi_load_from_memory(Unsigned(bytes), static_cast<int>(bytes.size()), &size->x, &size->y, nullptr, Channels),
        stbi_image_free};
    if (!decoded)
        return std::nullopt;
    return Pixels{*size, Flipped(decoded.get(), *size)};
}

std::string Pixels::EncodePng() const
{
    const auto append = [](void* text, void* data, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), count);
    };
    std::string bytes;
    // An empty picture gives an empty string. The flipped copy lives until the call returns, and a
    // stride of 0 means tightly packed rows.
    if (!rgba.empty())
        stbi_write_png_to_func(append, &bytes, size.x, size.y, Channels, Flipped(rgba.data(), size).data(), 0);
    return bytes;
}

Color Pixels::At(Vec2i point) const
{
    // A point that clamping changes lies outside. In a picture of size 0 the upper bound is -1,
    // which the point (-1, -1) would match, hence the second test.
    if (glm::clamp(point, Vec2i{0}, size - 1) != point || rgba.empty())
        throw std::out_of_range{"the point lies outside the picture"};
    const std::uint8_t* pixel = &rgba[Offset(size, point)];
    return Color::From(Vec4{pixel[0], pixel[1], pixel[2], pixel[3]} / FullByte);
}

void Pixels::Paste(Vec2i corner, const Pixels& part)
{
    // Tested before the first row is copied, so a part that does not fit leaves the picture as it
    // was.
    if (corner.x < 0 || corner.y < 0 || corner.x + part.size.x > size.x || corner.y + part.size.y > size.y)
        throw std::out_of_range{"the part does not fit into the picture"};
    for (int y = 0; y < part.size.y; ++y)
        std::copy_n(part.rgba.begin() + Offset(part.size, {0, y}), part.size.x * Channels,
                    rgba.begin() + Offset(size, corner + Vec2i{0, y}));
}

void Pixels::BleedEdges()
{
    // Most pictures that are drawn whole, photographs among them, have no transparent pixel at all.
    bool isOpaque = true;
    for (std::size_t index = Alpha; index < rgba.size() && isOpaque; index += Channels)
        isOpaque = rgba[index] != 0;
    if (isOpaque)
        return;
    // Each row is swept forwards and then backwards from its last pixel. All four sweeps go by
    // alpha, which none of them changes; where their reaches overlap, the later sweep's colour
    // stays.
    for (int y = 0; y < size.y; ++y) {
        BleedAlong(rgba.data(), Offset(size, {0, y}), Channels, size.x);
        BleedAlong(rgba.data(), Offset(size, {size.x - 1, y}), -Channels, size.x);
    }
    BleedAlongColumns(rgba.data(), size, true);
    BleedAlongColumns(rgba.data(), size, false);
}

} // namespace Engine
