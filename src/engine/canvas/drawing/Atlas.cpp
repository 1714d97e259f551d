#include "engine/canvas/drawing/Atlas.h"

inline namespace Engine {
namespace {

constexpr int LargestSprite = 256;
/// A larger source is not decoded for the atlas, even when it is seen small: it goes to the device as it is.
constexpr int LargestSource = 512;
constexpr int ShelfStep = 8;
/// A sprite is kept at this many sizes for each halving, so that one whose size is animated does not fill the atlas.
constexpr float SizesPerHalving = 4;

std::uint8_t* PixelAt(Pixels& picture, int x, int y)
{
    return &picture.rgba[std::size_t{4} * (y * picture.size.x + x)];
}

/// White all over, so that filtering darkens no edge, inside a clear rim of two pixels.
Pixels GlyphPicture(const Font::Coverage& coverage)
{
    Pixels picture = Pixels::Filled(coverage.size + 4, Color::White.WithAlpha(0));
    for (int y = 0; y < coverage.size.y; ++y)
        for (int x = 0; x < coverage.size.x; ++x)
            PixelAt(picture, x + 2, y + 2)[3] = coverage.values[y * coverage.size.x + x];
    return picture;
}

/// The mean over an area, in which a pixel's colour counts by its alpha.
Vec4 Average(Pixels& source, const Rect& area)
{
    constexpr float ClearWeight = 0.01f;
    const Vec2i end = glm::min(Vec2i{glm::ceil(area.max)}, source.size);
    Vec4 sum;
    for (int y = static_cast<int>(area.min.y); y < end.y; ++y) {
        for (int x = static_cast<int>(area.min.x); x < end.x; ++x) {
            const Vec2 overlap = glm::min(area.max, Vec2{x + 1, y + 1}) - glm::max(area.min, Vec2{x, y});
            const std::uint8_t* pixel = PixelAt(source, x, y);
            sum += Vec4{pixel[0], pixel[1], pixel[2], 1} * (overlap.x * overlap.y * (pixel[3] + ClearWeight));
        }
    }
    return {Vec3{sum} / sum.a, sum.a / (area.Width() * area.Height())};
}

/// The rim repeats the edge.
Pixels ReducedPicture(Pixels source, Vec2i size)
{
    const Vec2 step = Vec2{source.size} / Vec2{size};
    Pixels picture = Pixels::Filled(size + 2, Color::Clear);
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Vec2 corner = Vec2{glm::clamp(Vec2i{x, y} - 1, Vec2i{}, size - 1)} * step;
            const Vec4 mean = glm::min(Average(source, {corner, corner + step}) + 0.5f, 255.0f);
            for (int channel = 0; channel < 4; ++channel)
                PixelAt(picture, x, y)[channel] = static_cast<std::uint8_t>(mean[channel]);
        }
    }
    return picture;
}

std::uint64_t VariantOf(const Font::Pen& pen)
{
    std::uint64_t variant = 0;
    for (const float value : {pen.size, pen.slant, pen.outline, pen.offset})
        variant = variant << 16 | static_cast<std::uint16_t>(static_cast<int>(value * 64));
    return variant;
}

} // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const
{
    constexpr std::uint64_t Mixer = 0x9E3779B97F4A7C15;
    return key.variant ^ (std::uint64_t{key.asset.slot} << 32 | key.index) * Mixer;
}

Atlas::Atlas() : texture{Texture::Create(Pixels::Filled(Vec2i{Side}, Color::Clear))}
{
    texture->SetSampling(Texture::Filter::Bilinear, Texture::Wrap::Clamp);
    texture->KeepOnlyOnDevice();
    Clear();
}

Atlas& Atlas::Get()
{
    static auto* atlas = new Atlas;
    return *atlas;
}

bool Atlas::Takes(const Texture& source, float reduction)
{
    const int longest = std::max(source.Size().x, source.Size().y);
    return longest <= LargestSource && static_cast<float>(longest) * std::min(reduction, 1.0f) <= LargestSprite &&
           typeid(source) != typeid(RenderTexture);
}

const Atlas::Entry& Atlas::Glyph(const Font::Glyph& glyph, const Font::Pen& pen)
{
    const auto [entry, isNew] = entries.try_emplace({glyph.font->InstanceId(), glyph.index, VariantOf(pen)});
    if (isNew)
        if (const Font::Coverage coverage = glyph.font->Rasterise(glyph.index, pen); !coverage.values.empty())
            entry->second = Store(GlyphPicture(coverage), coverage.corner - 1);
    return entry->second;
}

const Atlas::Entry& Atlas::Picture(const Texture& source, float reduction)
{
    const int level = FloorToInt(-std::log2(Clamp(reduction, 1.0f / LargestSprite, 1)) * SizesPerHalving);
    const Key key{source.InstanceId(), static_cast<std::uint32_t>(level), 0};
    const auto [entry, isNew] = entries.try_emplace(key);
    if (isNew)
        if (const Pixels reduced = Reduce(source, key); !reduced.rgba.empty())
            entry->second = Store(reduced);
    return entry->second;
}

Pixels Atlas::Reduce(const Texture& source, const Key& key)
{
    if (const auto kept = reductions.find(key); kept != reductions.end()) {
        kept->second.isDrawn = true;
        return kept->second.pixels;
    }
    Pixels pixels = source.Read();
    if (pixels.rgba.empty())
        return pixels;
    const Vec2i size = glm::ceil(Vec2{pixels.size} * std::exp2(-static_cast<float>(key.index) / SizesPerHalving));
    Pixels reduced = ReducedPicture(std::move(pixels), size);
    if (std::max(source.Size().x, source.Size().y) > LargestSprite)
        reductions[key] = {reduced};
    return reduced;
}

void Atlas::Clear()
{
    std::erase_if(reductions, [](const auto& kept) { return !kept.second.isDrawn; });
    for (auto& [key, kept] : reductions)
        kept.isDrawn = false;
    entries.clear();
    shelves.clear();
    hasOverflowed = false;
    Store(Pixels::Filled(Vec2i{4}, Color::White));
}

std::optional<Vec2i> Atlas::Allocate(Vec2i size)
{
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.next.x + size.x <= Side)
            return std::exchange(shelf.next, shelf.next + Vec2i{size.x, 0});

    const int bottom = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
    if (bottom + height > Side || size.x > Side)
        return std::nullopt;
    shelves.push_back({{size.x, bottom}, height});
    return Vec2i{0, bottom};
}

Atlas::Entry Atlas::Store(const Pixels& picture, Vec2i corner)
{
    const std::optional<Vec2i> place = Allocate(picture.size);
    hasOverflowed |= !place;
    if (!place)
        return {};
    texture->Write(*place, picture);
    return {{corner, corner + picture.size - 2},
            {Vec2{*place + 1} / float{Side}, Vec2{*place + picture.size - 1} / float{Side}}};
}

} // namespace Engine
