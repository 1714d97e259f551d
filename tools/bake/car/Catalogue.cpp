/*
 * Turns entries of the shared data files into designs, meshes and colours. The constructor reads
 * its sources once, and the const methods then look things up in them. Build goes through Design,
 * so style, overrides and trims are settled before geometry is made.
 */
#include "bake/car/Catalogue.h"

namespace Bake {
namespace {

// The first match wins, so a later entry with the same id is never found.
const DataNode& WithId(const DataNode& list, const DataNode& id, const std::string& kind)
{
    for (const DataNode& entry : list.Items())
        if (entry.At("id").AsInt() == id.AsInt())
            return entry;
    id.Fail("there is no " + kind + " with the id " + id.AsString());
}

} // namespace

Catalogue::Catalogue(Job& job)
    : styles(job.ReadData("Racers/_Styles.yaml")),
      trims(FromData<TrimLibrary>(job.ReadData("Racers/_Trims.yaml"))),
      wheels(job.ReadData("Racers/Customs/Wheels/Wheels.wheels.yaml")),
      palette(job.ReadData("Racers/Customs/Colors/ColorPalette.asset.yaml").At("sharedColors"))
{
}

BodyDesign Catalogue::Design(const DataNode& model) const
{
    const DataNode& style = model.At("style");
    if (!styles.Find(style.AsString()))
        style.Fail("there is no style named " + style.AsString());
    // The style's design is the starting value, so a field that `body` leaves out keeps the
    // style's figure.
    BodyDesign design = FromData(model["body"], FromData<BodyDesign>(styles.At(style.AsString())));
    // The belt curve needs a chord between two keys; a single key would make it read past the end.
    if (design.belt.size() < 2)
        model.Fail("the belt needs two keys or more");
    for (const DataNode& trim : model["wears"].Items())
        design.trims.push_back(trim.AsString());
    return design;
}

Body Catalogue::Build(const DataNode& model, Detail detail) const
{
    const BodyDesign design = Design(model);
    try {
        return BuildBody(design, trims, detail);
    } catch (const std::runtime_error& error) {
        model.Fail(error.what());
    }
}

MeshBuilder Catalogue::Wheel(const DataNode& id) const
{
    return BuildWheel(FromData<WheelDesign>(WithId(wheels, id, "wheel").At("design")));
}

Color Catalogue::Paint(const DataNode& id) const
{
    return FromData<Color>(WithId(palette, id, "colour").At("color"));
}

MeshBuilder OnWheels(const Body& body, const MeshBuilder& wheel)
{
    // The body joins after the mirroring that turns two wheels into four, or it would be doubled
    // too.
    return MeshBuilder(wheel)
        .Transform(body.frontWheel.Matrix())
        .Add(MeshBuilder(wheel).Transform(body.rearWheel.Matrix()))
        .MirrorX()
        .Add(body.mesh);
}

} // namespace Bake
