/*
 * Bakes white icons with transparency from two sources: glyphs of an SVG font and shapes drawn in
 * the recipe. BakeIcons first turns every entry into a name and a complete SVG text, then
 * rasterises the list in parallel and writes one PNG for each.
 */
#include "bake/Baker.h"

#include <fmt/format.h>

namespace Bake {
namespace {

constexpr int IconSize = 128;

/// The outline of a glyph of an SVG font, or nothing.
std::string_view Outline(std::string_view font, const std::string& glyph)
{
    // The leading space keeps attributes that merely end in d, such as id, from matching. The
    // attribute has to follow the glyph's name.
    constexpr std::string_view Attribute = " d=\"";
    const size_t element = font.find("glyph-name=\"" + glyph + '"');
    if (element == std::string_view::npos)
        return {};
    const size_t start = font.find(Attribute, element) + Attribute.size();
    return font.substr(start, font.find('"', start) - start);
}

/// The font's em is 512 units, with y up and 448 of them above the baseline.
std::string GlyphPicture(std::string_view outline)
{
    // Flipping y puts a point 448 above the baseline at -448, the top of the view box, and one 64
    // below it at 64, the bottom.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -448 512 512">)svg"
                       R"svg(<path transform="scale(1 -1)" d="{}"/></svg>)svg",
                       outline);
}

std::string DrawnPicture(const std::string& elements)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)" + elements + "</svg>";
}

/// Transparent pixels turn white too, or filtering would give the icon a dark fringe.
Bitmap Whitened(Bitmap picture)
{
    // Alpha is left alone, so a drawing's own colours are lost and only its coverage counts.
    for (size_t i = 0; i < picture.rgba.size(); i += 4)
        picture.rgba[i] = picture.rgba[i + 1] = picture.rgba[i + 2] = 255;
    return picture;
}

void BakeIcons(Job& job)
{
    const DataNode recipe = job.Recipe();
    const std::string font = job.Read(recipe.At("font").AsString());
    job.Write("Licences/MaterialDesignIcons.txt", job.Read(recipe.At("licence").AsString()));

    std::vector<std::pair<std::string, std::string>> icons;
    // The outline is a view into `font`, which is copied into the SVG text here. A glyph with an
    // empty outline is reported like a missing one.
    const auto addGlyph = [&](const std::string& name, const DataNode& glyph) {
        const std::string_view outline = Outline(font, glyph.AsString());
        if (outline.empty())
            glyph.Fail("the font has no glyph " + glyph.AsString());
        icons.emplace_back(name, GlyphPicture(outline));
    };
    for (const DataNode& glyph : recipe["glyphs"].Items())
        addGlyph(glyph.AsString(), glyph);
    // The key names the picture, the value the glyph.
    for (const DataNode& glyph : recipe["renamed"].Items())
        addGlyph(glyph.Key(), glyph);
    for (const DataNode& elements : recipe["drawn"].Items())
        icons.emplace_back(elements.Key(), DrawnPicture(elements.AsString()));

    // The list must not change from here on, and names must differ, as each names its own file.
    ParallelFor(icons.size(), [&](size_t i) {
        const auto& [name, svg] = icons[i];
        job.WritePicture(job.Folder() + name + ".png", Whitened(RasteriseSvg(svg, IconSize, IconSize)));
    });
}

const Baker IconBaker{".icons.yaml", BakeIcons};

} // namespace
} // namespace Bake
