/*
 * Turns each entry of a `.racers.yaml` recipe into a mesh, a template, a config asset and an icon,
 * all named after the entry. One const Catalogue is built first and shared by entries that bake in
 * parallel. An entry's design and finished body then go to helpers that write YAML by hand, so the
 * indentation and the doubled braces of the format strings matter. The glow mesh and the template
 * both rest on NightLightsOrigin and must keep using the same point.
 */
#include "bake/Baker.h"
#include "bake/car/Catalogue.h"
#include "bake/car/Outputs.h"
#include "bake/car/Studio.h"
#include "bake/mesh/Glb.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bake {
namespace {

/// RacerPresenter::SetLights keeps the night lights this far behind the tail.
constexpr float NightLightsBehind = 0.75f;
constexpr float BeamLength = 24;
/// A flare floats just clear of its lamp, or the body would cut it.
constexpr Vec3 FlareOffset{0, 0.02f, 0.09f};

Vec3 NightLightsOrigin(const BodyDesign& design)
{
    // With a length of 4 this is z = -2.75. BakeRacer moves the glow mesh by +2.75 and Template
    // puts its nodes at -2.75, so the two shifts cancel.
    return {0, 0, -design.length / 2 - NightLightsBehind};
}

/// The paint is sub-mesh 0, everything else sub-mesh 1.
MeshBuilder InTwoMaterials(MeshBuilder mesh)
{
    // A sub-mesh belongs to a whole face, so the first corner decides for all three.
    for (MeshFace& face : mesh.Faces())
        face.subMesh = SurfaceOf(face.corners[0]) == Surface::Paint ? 0 : 1;
    return mesh;
}

std::string Template(const std::string& path, const DataNode& model, const BodyDesign& design, const Body& body)
{
    // Six spaces put an entry under `children:` of the Body node, and the closing newline lets the
    // next one follow.
    std::string exhausts;
    for (const Vec3& mouth : body.exhausts)
        exhausts += fmt::format("      - {{use: Templates/Cars/Exhaust, position: {}}}\n", Yaml(mouth));
    const float height = design.cabin.height;
    return fmt::format(R"(use: Templates/Cars/Racer
with: {{model: {}, voice: {}, horn: {}, turbo: {}, size: {}, centre: {}}}
override:
  Hood: {}
  Roof: {}
  Spoiler: {}
  FrontWheel: {}
  RearWheel: {}
  Plate: {{position: {}}}
  RightFlare: {{position: {}}}
  LeftFlare: {{position: {}}}
  TL_R: {{position: {nights}}}
  TL_L: {{position: {nights}}}
  Body:
    children:
{exhausts})",
                       path, model.At("voice").AsInt(), FromData(model["horn"], 2), FromData(model["turbo"], false),
                       Yaml({design.width, height, design.length}), Yaml({0, height / 2, 0}), Yaml(body.hood),
                       Yaml(body.roof), Yaml(body.spoiler), Yaml(body.frontWheel), Yaml(body.rearWheel),
                       Yaml(body.plate - Vec3(0, 0, 0.006f)), Yaml(body.headLamp + FlareOffset),
                       Yaml(body.headLamp * Vec3(-1, 1, 1) + FlareOffset),
                       fmt::arg("nights", Yaml(NightLightsOrigin(design))), fmt::arg("exhausts", exhausts));
}

std::string Config(const std::string& icon, const DataNode& model)
{
    std::string config = fmt::format("type: RacerConfig\nhalfIcon: {}\ndefaultWheelId: {}\ndefaultBodyColorId: {}\n",
                                     icon, model.At("wheel").AsInt(), model.At("paint").AsInt());
    const auto without = FromData<std::vector<std::string>>(model["without"]);
    // The recipe names what a racer lacks in the plural: `hoods` in `without` drops the line
    // `hoods: hood`, while `hood` would match nothing and leave it in.
    for (const std::string tag : {"hood", "horn", "roof", "spoiler", "vinyl", "wheel"})
        if (std::ranges::count(without, tag + "s") == 0)
            config += fmt::format("{0}s: {0}\n", tag);
    return config;
}

void BakeRacer(Job& job, const Catalogue& catalogue, const DataNode& model)
{
    const std::string path = job.Folder() + FileName(model), icon = job.Folder() + "Icons/" + FileName(model);
    const BodyDesign design = catalogue.Design(model);
    const Body body = catalogue.Build(model, Detail::Fine);
    // Without a mouth, Template would leave `children:` with no entries, so this check comes
    // before the first write.
    if (body.exhausts.empty())
        model.Fail("the racer has no exhaust");

    job.Write(path + ".glb", EncodeGlb({{"Body", InTwoMaterials(body.mesh)},
                                        {"Glow", NightGlow(body, BeamLength).Move(-NightLightsOrigin(design))}}));
    job.Write(path + ".yaml", Template(path, model, design, body));
    job.Write(path + ".asset.yaml", Config(icon, model));
    // The finish keeps its defaults and the vinyl stays null, so the icon shows plain paint.
    const Shot shot{.size = {400, 240},
                    .angle = {42, 11},
                    .fill = 0.96f,
                    .paint = catalogue.Paint(model.At("paint")).Rgb(),
                    .shadow = true};
    job.WritePicture(icon + ".png", Photograph(OnWheels(body, catalogue.Wheel(model.At("wheel"))), shot));
}

void BakeRacers(Job& job)
{
    const Catalogue catalogue(job);
    const DataNode models = job.Recipe();
    ParallelFor(models.Size(), [&](size_t i) { BakeRacer(job, catalogue, models[i]); });
}

const Baker RacerBaker{".racers.yaml", BakeRacers};

} // namespace
} // namespace Bake
