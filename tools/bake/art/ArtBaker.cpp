/*
 * Bakes a recipe of sheets into pictures. BakeArt first gathers values and parts from the recipe
 * and its includes into one Kit, then draws the pictures in parallel. The Kit must be complete
 * before the loops start, as the threads share it and only read it.
 */
#include "bake/Baker.h"
#include "bake/art/Drawing.h"

namespace Bake::Art {
namespace {

/// Far more files in a chain, each included by the next, than any recipe needs.
constexpr int DeepestInclude = 16;

void AddToKit(Job& job, const DataNode& file, Kit& kit, int depth = 0)
{
    for (const DataNode& include : file["include"].Items()) {
        // The recipe has depth 0, so a file 16 includes below it is still read but may not include
        // another.
        if (depth == DeepestInclude)
            include.Fail("the files include one another without end");
        AddToKit(job, job.ReadData(include.AsString()), kit, depth + 1);
    }
    // Includes come first, so a file's own values replace theirs, and a later include's replace an
    // earlier one's. Parts cannot be replaced: a second one of the same name is an error.
    for (const DataNode& value : file["values"].Items())
        kit.values[value.Key()] = value.AsString();
    for (const DataNode& part : file["parts"].Items())
        if (!kit.parts.emplace(part.Key(), part).second)
            part.Fail("there is already a part " + part.Key());
}

void BakePicture(Job& job, const Kit& kit, const DataNode& sheet, const DataNode& picture)
{
    const DataNode& size = sheet.At("size");
    // The drawing is laid out in units and the picture is `size` pixels: units of 100 by 50 with a
    // size of 200 by 100 give two pixels a unit.
    const DataNode& units = sheet.Find("units") ? sheet.At("units") : size;
    const std::string svg = Drawing(kit, units[0].AsFloat(), units[1].AsFloat()).Document(picture);
    const std::string extension = sheet.Find("format") ? sheet.At("format").AsString() : "png";
    try {
        job.WriteSvg(job.Folder() + picture.Key() + '.' + extension, svg, size[0].AsInt(), size[1].AsInt());
    } catch (const std::exception& error) {
        // Ties an error from rendering or writing to the picture in the recipe that caused it.
        picture.Fail(error.what());
    }
}

void BakeArt(Job& job)
{
    const DataNode recipe = job.Recipe();
    Kit kit;
    AddToKit(job, recipe, kit);
    const auto sheets = recipe.At("sheets").Items();
    ParallelFor(sheets.size(), [&](size_t sheet) {
        const auto pictures = sheets[sheet].At("pictures").Items();
        ParallelFor(pictures.size(), [&](size_t i) { BakePicture(job, kit, sheets[sheet], pictures[i]); });
    });
}

const Baker ArtBaker{".art.yaml", BakeArt};

} // namespace
} // namespace Bake::Art
