/*
 * Turns a picture written in SVG with capitalised elements into plain SVG by mutual recursion.
 * Instantiate puts the values into a part's text, Expand copies that text and hands the elements
 * it finds to Draw, and Draw either handles a built-in element or looks up a part and instantiates
 * that in turn. Values flow down this chain by copy, while the instance counter and the depth are
 * shared by the whole drawing. A plain exception from any of the steps below Instantiate becomes a
 * DataError at the part being expanded.
 */
#include "bake/art/Drawing.h"

#include "bake/Bitmap.h"
#include "bake/art/Substitute.h"
#include "engine/base/Random.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <iterator>
#include <sstream>

namespace Bake::Art {
namespace {

// Ends the recursion when a part leads back to itself: 32 nested instances pass, the 33rd fails.
constexpr int MaxDepth = 32;
/// Drawing units to a pixel of a scatter's mask.
constexpr float MaskGrain = 4;

// SVG applies a transform list from right to left, so the content is scaled first, then rotated,
// then moved by "at" and last by "iso", whatever the order of the attributes.
std::string Placed(const Element& element, std::string svg)
{
    std::string transform;
    if (element.attributes.contains("iso")) {
        const std::vector<float> place = element.Numbers("iso", 3);
        // SVG's y grows downwards, so a larger first or second number moves a thing up the page,
        // and the third lifts it straight up. "10 4 6" gives x = 10 - 4 = 6 and y = -14 / 2 - 6 =
        // -13.
        transform += fmt::format("translate({} {})", place[0] - place[1], -(place[0] + place[1]) / 2 - place[2]);
    }
    static constexpr std::array<std::array<const char*, 2>, 3> Steps{
        {{"at", "translate"}, {"rotate", "rotate"}, {"scale", "scale"}}};
    for (const auto& [attribute, function] : Steps)
        if (element.attributes.contains(attribute))
            transform += fmt::format(" {}({})", function, element.Text(attribute));
    return transform.empty() ? std::move(svg) : fmt::format(R"(<g transform="{}">{}</g>)", transform, svg);
}

// Nests the copies instead of listing them, so the step adds up: with a count of 3 the copies get
// it zero, one and two times, and later ones cover earlier ones. The content arrives already
// expanded, so the copies share any ids in it. A count of zero or less draws nothing.
std::string Repeat(const Element& element, const std::string& content)
{
    const int count = static_cast<int>(element.Numbers("count", 1)[0]);
    std::string svg;
    for (int i = 0; i < count; ++i)
        svg = fmt::format(R"({}<g transform="{}">{}</g>)", content, element.Text("step"), svg);
    return svg;
}

/// The hull of two discs, each given as x, y and radius.
std::string Capsule(Vec3 from, Vec3 to, const std::string& fill)
{
    const Vec2 along = Vec2(to) - Vec2(from);
    const float heading = std::atan2(along.y, along.x);
    // The angle between the axis and the points where the straight sides touch the rims: 90
    // degrees for equal radii. The centres must lie further apart than the radii differ, or acos
    // has no answer.
    const float spread = std::acos((from.z - to.z) / std::hypot(along.x, along.y));
    const auto rim = [&](Vec3 disc, float side) {
        const float angle = heading + side * spread;
        return fmt::format("{} {}", disc.x + disc.z * std::cos(angle), disc.y + disc.z * std::sin(angle));
    };
    // Runs round the back of the first disc, along one side, round the far end of the second disc
    // and closes along the other side. The larger disc shows more than half its rim and so gets
    // the large-arc flag; with equal radii both arcs are half circles.
    return fmt::format(R"(<path fill="{0}" d="M{1}A{2} {2} 0 {3:d} 1 {4}L{5}A{6} {6} 0 {7:d} 1 {8}Z"/>)", fill,
                       rim(from, 1), from.z, from.z > to.z, rim(from, -1), rim(to, -1), to.z, from.z <= to.z,
                       rim(to, 1));
}

std::string Limb(const Element& element)
{
    const std::vector<float> joints = element.Numbers("joints", 6);
    const std::vector<float> radii = element.Numbers("radii", 3);
    const auto disc = [&](size_t i) { return Vec3(joints[2 * i], joints[2 * i + 1], radii[i]); };
    // Both capsules contain the middle disc, which keeps the bend round.
    return Capsule(disc(0), disc(1), element.Text("fill")) + Capsule(disc(1), disc(2), element.Text("fill"));
}

bool IsWhite(const Bitmap& mask, Vec2 point)
{
    // Jitter can push a point off the picture; it then reads the nearest edge pixel.
    const int x = Clamp(static_cast<int>(point.x / MaskGrain), 0, mask.width - 1);
    const int y = Clamp(static_cast<int>(point.y / MaskGrain), 0, mask.height - 1);
    return mask.Pixel(x, y)[0] > 127;
}

} // namespace

std::string Drawing::Document(const DataNode& picture)
{
    // The kit must hold a part named "Definitions", even for a picture that uses nothing from it.
    return Wrap(Instantiate(Part("Definitions"), kit.values) + Instantiate(picture, kit.values));
}

std::string Drawing::Wrap(std::string_view svg) const
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" stroke-linecap="round" )"
                       R"(stroke-linejoin="round" color-interpolation-filters="sRGB">{}</svg>)",
                       width, height, svg);
}

std::string Drawing::Instantiate(const DataNode& part, Values values)
{
    if (++depth > MaxDepth)
        part.Fail("this part contains itself");
    // A fresh id for each instance lets a part name its own gradients or clips without clashing
    // when it is used twice. It replaces the id inherited from the caller.
    values["id"] = fmt::format("i{}", ++instances);
    try {
        std::string svg = Expand(Substitute(part.AsString(), values), values);
        --depth;
        return svg;
    } catch (const DataError&) {
        // Already points at a part further in, so it must not be wrapped again.
        throw;
    } catch (const std::exception& error) {
        part.Fail(error.what());
    }
}

std::string Drawing::Expand(std::string_view text, const Values& values)
{
    std::string svg;
    while (const std::optional<Element> element = Element::Find(text)) {
        svg += element->before;
        // What was drawn is appended and not searched again. Nested content has already had its
        // values put in, from the part in which it is written.
        svg += Placed(*element, Draw(*element, values));
        text = element->after;
    }
    return svg += text;
}

std::string Drawing::Draw(const Element& element, const Values& values)
{
    if (element.name == "Limb")
        return Limb(element);
    if (element.name == "Repeat")
        return Repeat(element, Expand(element.content, values));
    // Gets its content unexpanded, because that is the mask and not something to draw.
    if (element.name == "Scatter")
        return Scatter(element, values);

    Values given = element.attributes;
    given["content"] = Expand(element.content, values);
    // Insert leaves existing keys alone, so an element's own attributes win over the values around
    // it, and those reach nested parts without being passed on by hand.
    given.insert(values.begin(), values.end());
    return Instantiate(Part(element.name), std::move(given));
}

/// Walks an isometric lattice from the back to the front, so that nearer things cover farther ones.
std::string Drawing::Scatter(const Element& element, const Values& values)
{
    // Wrapped in the same frame as the picture, so a drawing point maps to the mask by dividing by
    // MaskGrain.
    const Bitmap mask = RasteriseSvg(Wrap(Expand(element.content, values)), static_cast<int>(width / MaskGrain));
    std::istringstream words(element.Text("parts"));
    const std::vector<std::string> names{std::istream_iterator<std::string>(words), {}};
    const float step = element.Numbers("step", 1)[0];
    const float jitter = element.Number("jitter", 0);
    const float vary = element.Number("vary", 0);
    // A step of zero would also keep the loops below from ending.
    if (names.empty() || step < MaskGrain)
        throw std::runtime_error("<Scatter> needs parts, and room between them");

    Random random(static_cast<int>(element.Number("seed", 0)));
    std::string svg;
    // Rows lie a quarter step apart and odd ones are shifted by half a step: at step 40 a
    // neighbour is 20 across and 10 down. The loops run a step past the edges so that parts
    // standing there can still reach into the picture.
    for (int row = 0; row * step / 4 < height + step; ++row) {
        for (int column = 0; column * step < width + step; ++column) {
            // All the random numbers of a cell are drawn before the mask is asked, so repainting
            // the mask leaves the other things where they were.
            const Vec2 point{(column + row % 2 / 2.0f) * step + random.Float(-jitter, jitter),
                             row * step / 4 + random.Float(-jitter, jitter) / 4};
            const float scale = 1 + random.Float(-vary, vary);
            const DataNode& part = Part(names[random.Int(0, static_cast<int>(names.size()))]);
            if (IsWhite(mask, point))
                svg += fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", point.x, point.y, scale,
                                   Instantiate(part, values));
        }
    }
    return svg;
}

const DataNode& Drawing::Part(std::string_view name) const
{
    const auto found = kit.parts.find(name);
    if (found == kit.parts.end())
        throw std::runtime_error(fmt::format("there is no part <{}>", name));
    return found->second;
}

} // namespace Bake::Art
