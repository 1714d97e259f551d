/*
 * Bakes the parts a racer can be fitted with, writing for each a template and an icon, and a model
 * or texture where the kind has one. The functions that take a Job read one recipe each, and most
 * hand its list to ForEachPart, which works out the file paths and calls back for each part.
 * Finishes go through a plain loop of their own. The table at the end ties each function to a
 * recipe's file ending.
 */
#include "bake/Baker.h"
#include "bake/car/Catalogue.h"
#include "bake/car/Outputs.h"
#include "bake/car/Studio.h"
#include "bake/mesh/Glb.h"
#include "bake/mesh/Shapes.h"

#include <fmt/format.h>

// Each recipe lists the parts of one kind. A part's files are named <id>_<Name>_<tag>, and racers accept it by the tag.

namespace Bake {
namespace {

// Both paths lack an extension, because the templates refer to files without one; whoever writes a
// file appends it.
struct PartFiles {
    std::string path;
    std::string icon;
};

void ForEachPart(Job& job, const DataNode& parts, const std::string& tag,
                 const std::function<void(const DataNode&, const PartFiles&)>& bake)
{
    // Parts may be baked at the same time, so a callback should only read what it shares with the
    // others. The PartFiles it receives lasts just for that call.
    ParallelFor(parts.Size(), [&](size_t i) {
        const std::string name = PartFileName(parts[i]);
        bake(parts[i], {job.Folder() + name + "_" + tag, job.Folder() + "Icons/" + name});
    });
}

MeshBuilder PiecesOf(const DataNode& part)
{
    return BuildPieces(FromData<std::vector<Piece>>(part.At("pieces")));
}

// The model and the template share one path and differ in extension, and the template names that
// path as its `model`. `angle` affects the icon alone.
void WriteModel(Job& job, const PartFiles& files, const std::string& base, const MeshBuilder& mesh, Vec2 angle)
{
    job.Write(files.path + ".glb", EncodeGlb({{"Part", mesh}}));
    job.Write(files.path + ".yaml",
              fmt::format("use: {}\nwith: {{model: {}, icon: {}}}\n", base, files.path, files.icon));
    job.WritePicture(files.icon + ".png", Photograph(mesh, {.angle = angle}));
}

void BakeBodyParts(Job& job)
{
    const DataNode recipe = job.Recipe();
    ForEachPart(job, recipe.At("parts"), recipe.At("tag").AsString(),
                [&](const DataNode& part, const PartFiles& files) {
                    WriteModel(job, files, "Templates/Cars/Part", PiecesOf(part), FromData<Vec2>(recipe.At("angle")));
                });
}

void BakeWheels(Job& job)
{
    ForEachPart(job, job.Recipe(), "wheel", [&](const DataNode& part, const PartFiles& files) {
        WriteModel(job, files, "Templates/Cars/Wheel", BuildWheel(FromData<WheelDesign>(part.At("design"))), {72, 4});
    });
}

// A horn has no model file; its pieces are built only to be photographed for the icon.
void BakeHorns(Job& job)
{
    ForEachPart(job, job.Recipe(), "horn", [&](const DataNode& part, const PartFiles& files) {
        job.Write(files.path + ".yaml",
                  fmt::format("RacerCustomPresenter: {{icon: {}, colorable: false}}\n", files.icon));
        job.WritePicture(files.icon + ".png", Photograph(PiecesOf(part), {.angle = {50, 20}}));
    });
}

/// The two drawings where the bodies' texture coordinates expect them, with clear margins for the faces that take none.
std::string VinylPicture(const DataNode& vinyl)
{
    // The top drawing fills rows 0 to 108 and the side drawing rows 112 to 218 of 222, which
    // leaves four clear rows after each. The inner viewBoxes start above zero, at -2 and -10, for
    // a margin over the artwork. Nested svg elements clip, so neither drawing spills into the
    // other, and shapes without a fill of their own come out white.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 222" preserveAspectRatio="none" )"
                       R"(width="1024" height="256" fill="#fff">)"
                       R"(<svg y="112" width="600" height="106" viewBox="0 -10 600 106">{}</svg>)"
                       R"(<svg width="600" height="108" viewBox="0 -2 600 108">{}</svg></svg>)",
                       vinyl["side"].AsString(), vinyl["top"].AsString());
}

void BakeVinyls(Job& job)
{
    const Catalogue catalogue(job);
    const DataNode recipe = job.Recipe();
    const DataNode& model = recipe.At("shownOn");
    // The car is the same in every icon, so it is built once and only read by the callbacks.
    const MeshBuilder car = OnWheels(catalogue.Build(model, Detail::Fine), catalogue.Wheel(model.At("wheel")));
    const Vec3 paint = catalogue.Paint(model.At("paint")).Rgb();
    ForEachPart(job, recipe.At("parts"), "vinyl", [&](const DataNode& part, const PartFiles& files) {
        // The same bitmap is saved as the texture and laid on the car, so the icon shows exactly
        // what is written.
        const Bitmap picture = RasteriseSvg(VinylPicture(part));
        job.WritePicture(files.path + ".png", picture);
        job.Write(files.path + ".yaml", fmt::format("RacerCustomPresenter: {{icon: {}}}\n", files.icon));
        job.WritePicture(files.icon + ".png",
                         Photograph(car, {.angle = {52, 28}, .fill = 0.98f, .paint = paint, .vinyl = &picture}));
    });
}

void BakeFinishes(Job& job)
{
    const DataNode finishes = job.Recipe();
    const MeshBuilder ball = Shapes::Sphere(1, 64, 32).Paint(VertexColor(Coat::Paint));
    // Names come from FileName rather than PartFileName, so finish ids need not be multiples of
    // five, and the files carry no tag.
    for (const DataNode& entry : finishes.Items()) {
        const auto finish = FromData<Finish>(entry.At("finish"));
        const std::string icon = job.Folder() + "Icons/" + FileName(entry);
        job.Write(
            job.Folder() + FileName(entry) + ".yaml",
            fmt::format(
                "ColorModel: {{icon: {}, reflection: {}, SpecularValue: {}, specularPower: {}, metalPower: {}}}\n",
                icon, finish.reflection, finish.specularValue, finish.specularPower, finish.metalPower));
        job.WritePicture(icon + ".png", Photograph(ball, {.fill = 0.8f, .finish = finish}));
    }
}

const Baker BodyPartBaker{".parts.yaml", BakeBodyParts};
const Baker WheelBaker{".wheels.yaml", BakeWheels};
const Baker HornBaker{".horns.yaml", BakeHorns};
const Baker VinylBaker{".vinyls.yaml", BakeVinyls};
const Baker FinishBaker{".finishes.yaml", BakeFinishes};

} // namespace
} // namespace Bake
