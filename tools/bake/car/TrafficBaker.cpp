/*
 * Bakes each entry of a `.traffic.yaml` recipe into a mesh and a short template, in parallel over
 * one shared Catalogue. Vehicles are built coarse, get the same plain wheels, and carry their glow
 * in the body's own coordinates, mirrored into a single mesh.
 */
#include "bake/Baker.h"
#include "bake/car/Catalogue.h"
#include "bake/car/Outputs.h"
#include "bake/mesh/Glb.h"

#include <fmt/format.h>

namespace Bake {
namespace {

constexpr float BeamLength = 11;

void BakeVehicle(Job& job, const Catalogue& catalogue, const DataNode& model)
{
    const std::string path = job.Folder() + FileName(model);
    const BodyDesign design = catalogue.Design(model);
    const Body body = catalogue.Build(model, Detail::Coarse);
    // Measured from the finished mesh, so pieces on the roof count. The centre at half this height
    // makes the box start at y = 0.
    const float height = body.mesh.Bounds().max.y;
    job.Write(path + ".glb", EncodeGlb({{"Body", OnWheels(body, BuildPlainWheel())},
                                        {"Glow", NightGlow(body, BeamLength).MirrorX()}}));
    job.Write(path + ".yaml", fmt::format("use: Templates/Cars/Traffic\nwith: {{model: {}, size: {}, centre: {}}}\n",
                                          path, Yaml({design.width, height, design.length}), Yaml({0, height / 2, 0})));
}

void BakeTraffic(Job& job)
{
    const Catalogue catalogue(job);
    const DataNode models = job.Recipe();
    ParallelFor(models.Size(), [&](size_t i) { BakeVehicle(job, catalogue, models[i]); });
}

const Baker TrafficBaker{".traffic.yaml", BakeTraffic};

} // namespace
} // namespace Bake
