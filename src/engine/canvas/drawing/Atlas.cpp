#include "engine/canvas/drawing/Atlas.h"

#include "engine/assets/SceneLoader.h"

inline namespace Engine {
namespace {

constexpr int LargestSprite = 256;
/// A larger source is not decoded for the atlas, even when it is seen small: it goes to the device as it is.
constexpr int LargestSource = 512;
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

constexpr float ClearWeight = 0.01f;

/// How much of each source pixel along one axis an output pixel covers: the source pixels from `first` on, each with
/// the length of its overlap.
struct Span {
    int first = 0;
    std::vector<float> overlaps;
    /// The output pixel's own length, as its ends give it.
    float length = 0;
};

/// The spans of every output pixel along one axis, from `step` source pixels an output one, of a source `length` long.
std::vector<Span> SpansOf(int outputs, float step, int length)
{
    std::vector<Span> spans(outputs);
    for (int output = 0; output < outputs; ++output) {
        const float min = static_cast<float>(output) * step, max = min + step;
        Span& span = spans[output];
        span.first = static_cast<int>(min);
        span.length = max - min;
        const int end = std::min(static_cast<int>(std::ceil(max)), length);
        for (int source = span.first; source < end; ++source)
            span.overlaps.push_back(std::min(max, static_cast<float>(source + 1)) -
                                    std::max(min, static_cast<float>(source)));
    }
    return spans;
}

/// The most overlaps of any span.
std::size_t ReachOf(const std::vector<Span>& spans)
{
    std::size_t reach = 0;
    for (const Span& span : spans)
        reach = std::max(reach, span.overlaps.size());
    return reach;
}

/// The mean over an area, in which a pixel's colour counts by its alpha. The area's rim repeats its edge. Each output
/// pixel sums its source pixels row by row, in the order and with the weights of one area at a time.
Pixels ReducedPicture(const Pixels& source, Vec2i size)
{
    const Vec2 step = Vec2{source.size} / Vec2{size};
    const std::vector<Span> columns = SpansOf(size.x, step.x, source.size.x);
    const std::vector<Span> rows = SpansOf(size.y, step.y, source.size.y);
    // Every output column reads as many source pixels as the widest, those past its own with no weight: a sum of terms
    // that are never negative comes out the same with zeros after them.
    const std::size_t reach = ReachOf(columns);
    std::vector<float> overlaps(reach * size.x);
    for (int x = 0; x < size.x; ++x)
        std::ranges::copy(columns[x].overlaps, overlaps.begin() + static_cast<std::ptrdiff_t>(x * reach));
    // The source rows that the output row reads, each pixel's colour and weight as the sums take them, made once for
    // every output pixel that reads it; past its end a row has pixels with no weight.
    const std::size_t width = source.size.x + reach;
    const std::size_t rowReach = ReachOf(rows);
    std::vector<Vec4> colours(width * rowReach);
    std::vector<float> weights(width * rowReach);
    std::vector<int> heldRows(rowReach, -1);
    const auto sourceRow = [&](int y) {
        const std::size_t slot = static_cast<std::size_t>(y) % rowReach;
        Vec4* colour = &colours[slot * width];
        float* weight = &weights[slot * width];
        if (std::exchange(heldRows[slot], y) != y) {
            const std::uint8_t* pixel = &source.rgba[std::size_t{4} * y * source.size.x];
            for (int x = 0; x < source.size.x; ++x, pixel += 4) {
                colour[x] = {pixel[0], pixel[1], pixel[2], 1};
                weight[x] = pixel[3] + ClearWeight;
            }
        }
        return std::pair<const Vec4*, const float*>{colour, weight};
    };

    Pixels picture = Pixels::Filled(size + 2, Color::Clear);
    std::vector<Vec4> sums(size.x);
    for (int y = 0; y < size.y; ++y) {
        const Span& row = rows[y];
        std::ranges::fill(sums, Vec4{});
        for (std::size_t down = 0; down < row.overlaps.size(); ++down) {
            const auto [colour, weight] = sourceRow(row.first + static_cast<int>(down));
            const float along = row.overlaps[down];
            for (int x = 0; x < size.x; ++x) {
                const std::size_t first = columns[x].first;
                const float* across = &overlaps[x * reach];
                Vec4 sum = sums[x];
                for (std::size_t index = 0; index < reach; ++index)
                    sum += colour[first + index] * (across[index] * along * weight[first + index]);
                sums[x] = sum;
            }
        }
        std::uint8_t* output = PixelAt(picture, 1, y + 1);
        for (int x = 0; x < size.x; ++x, output += 4) {
            const Vec4& sum = sums[x];
            const float length = columns[x].length * row.length;
            const Vec4 mean = glm::min(Vec4{Vec3{sum} / sum.a, sum.a / length} + 0.5f, 255.0f);
            for (int channel = 0; channel < 4; ++channel)
                output[channel] = static_cast<std::uint8_t>(mean[channel]);
        }
        std::copy_n(PixelAt(picture, 1, y + 1), 4, PixelAt(picture, 0, y + 1));
        std::copy_n(PixelAt(picture, size.x, y + 1), 4, PixelAt(picture, size.x + 1, y + 1));
    }
    const std::size_t rowBytes = std::size_t{4} * picture.size.x;
    std::copy_n(PixelAt(picture, 0, 1), rowBytes, PixelAt(picture, 0, 0));
    std::copy_n(PixelAt(picture, 0, size.y), rowBytes, PixelAt(picture, 0, size.y + 1));
    return picture;
}

std::uint64_t VariantOf(const Font::Pen& pen)
{
    std::uint64_t variant = 0;
    for (const float value : {pen.size, pen.slant, pen.outline, pen.offset})
        variant = variant << 16 | static_cast<std::uint16_t>(static_cast<int>(value * 64));
    return variant;
}

/// A new scene's interface has little in common with the last one's, and a race's would not fit beside home's.
[[maybe_unused]] const bool startsOverAsScenesLoad = [] {
    Scene::OnLoading().Add([] { Atlas::Get().StartOver(); });
    return true;
}();

} // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const
{
    constexpr std::uint64_t Mixer = 0x9E3779B97F4A7C15;
    return key.variant ^ (std::uint64_t{key.asset.slot} << 32 | key.index) * Mixer;
}

Atlas::Atlas() : texture{Texture::Create(Pixels::Filled({Side, FewestRows}, Color::Clear))}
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
    Pixels reduced = ReducedPicture(pixels, size);
    if (std::max(source.Size().x, source.Size().y) > LargestSprite)
        reductions[key] = {reduced};
    return reduced;
}

void Atlas::Clear()
{
    if (hasOverflowed && texture->Size().y < Side)
        SetRows(2 * texture->Size().y);
    std::erase_if(reductions, [](const auto& kept) { return !kept.second.isDrawn; });
    for (auto& [key, kept] : reductions)
        kept.isDrawn = false;
    entries.clear();
    skyline = {{0, 0}};
    hasOverflowed = false;
    ++clearings;
    Store(Pixels::Filled(Vec2i{4}, Color::White));
}

void Atlas::StartOver()
{
    if (texture->Size().y > FewestRows)
        SetRows(FewestRows);
    hasOverflowed = false;
    Clear();
}

void Atlas::SetRows(int rows)
{
    // The same texture, which whatever holds on to it then draws from.
    texture->Replace(Pixels::Filled({Side, rows}, Color::Clear));
}

std::optional<Vec2i> Atlas::Allocate(Vec2i size)
{
    const int rows = texture->Size().y;
    std::optional<Vec2i> best;
    std::size_t bestFirst = 0;
    for (std::size_t first = 0; first < skyline.size() && skyline[first].x + size.x <= Side; ++first) {
        int top = 0;
        for (std::size_t under = first; under < skyline.size() && skyline[under].x < skyline[first].x + size.x; ++under)
            top = std::max(top, skyline[under].top);
        if (top + size.y <= rows && (!best || top < best->y)) {
            best = Vec2i{skyline[first].x, top};
            bestFirst = first;
        }
    }
    if (!best)
        return std::nullopt;
    // The steps that it covers become one at its top, and the last of them goes on past it, as high as before.
    const int right = best->x + size.x;
    std::size_t past = bestFirst;
    while (past < skyline.size() && skyline[past].x < right)
        ++past;
    const Step rest{right, skyline[past - 1].top};
    const bool isRestLeft = right < (past < skyline.size() ? skyline[past].x : Side);
    const auto begin = skyline.begin() + static_cast<std::ptrdiff_t>(bestFirst);
    skyline.erase(begin + 1, skyline.begin() + static_cast<std::ptrdiff_t>(past));
    begin->top = best->y + size.y;
    if (isRestLeft)
        skyline.insert(begin + 1, rest);
    return best;
}

Atlas::Entry Atlas::Store(const Pixels& picture, Vec2i corner)
{
    const std::optional<Vec2i> place = Allocate(picture.size);
    hasOverflowed |= !place;
    if (!place)
        return {};
    texture->Write(*place, picture);
    const Vec2 side = texture->Size();
    return {{corner, corner + picture.size - 2}, {Vec2{*place + 1} / side, Vec2{*place + picture.size - 1} / side}};
}

} // namespace Engine
