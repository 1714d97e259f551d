// A frame of the showroom at 1280 by 720, and the thumbnails of every racer that are taken at each launch.

#include "data/racers/RacerFactory.h"
#include "driver/Driver.h"
#include "engine/render/Graphics.h"
#include "garage/scene/GarageRacer.h"
#include "garage/scene/GarageRacerImager.h"
#include "race/world/GameMap.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

void Thumbnails(benchmark::State& state)
{
    const Vec2 size = GarageRacerImager::ThumbnailSize;
    for ([[maybe_unused]] auto iteration : state)
        for (const Ref<RacerConfig>& config : RacerFactory::Racer::All())
            GarageRacerImager::GetImageOpaque(config->Id(), config->DefaultRacerCustom(), size.x, size.y);
}

void Showroom(benchmark::State& state, Driver* driver)
{
    for ([[maybe_unused]] auto iteration : state)
        driver->Step();
    state.counters["draws"] = Graphics::FrameStatistics().draws;
    state.counters["triangles"] = Graphics::FrameStatistics().triangles;
}

} // namespace

int main(int argc, char** argv)
{
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    Driver driver{{.hasGraphics = true}};
    GameMap::LoadMapAsync(-1, 0, [] { GarageRacer::LoadRacer(370); });
    driver.Wait(3);
    driver.drawsEveryFrame = true;
    driver.Step(3);

    // One pass only: it includes loading every model, and a second would find the pictures cached.
    benchmark::RegisterBenchmark("Thumbnails", Thumbnails)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Showroom", Showroom, &driver)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
