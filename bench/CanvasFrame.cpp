// What a crowded screen, the widget kit's sheet, costs in a frame at 1280x720.

#include "driver/KitStage.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/drawing/CanvasPainter.h"
#include "engine/render/Graphics.h"

#include <benchmark/benchmark.h>

namespace {

void BuildTriangles(benchmark::State& state)
{
    CanvasPainter painter;
    for ([[maybe_unused]] auto step : state)
        benchmark::DoNotOptimize(painter.Build());
    state.counters["batches"] = static_cast<double>(painter.Build().size());
    for (const CanvasMesh::Batch& batch : painter.Build())
        state.counters["triangles"] += static_cast<double>(batch.indices.size()) / 3;
}

void SettledLayout(benchmark::State& state)
{
    for ([[maybe_unused]] auto step : state)
        Canvas::UpdateLayouts();
}

/// Reading the window waits for the device; the run without the canvas shows what that costs by itself.
void DrawAndRead(benchmark::State& state)
{
    for ([[maybe_unused]] auto step : state) {
        Graphics::RenderCameras();
        if (state.range(0) != 0)
            Canvas::RenderAll();
        benchmark::DoNotOptimize(Graphics::ReadScreen());
    }
}

BENCHMARK(BuildTriangles)->Unit(benchmark::kMicrosecond);
BENCHMARK(SettledLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawAndRead)
    ->ArgName("canvas")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

int main(int count, char** arguments)
{
    Driver driver{{.hasGraphics = true}};
    ShowKitStage(driver);
    driver.Wait(5);
    driver.Screenshot();

    benchmark::Initialize(&count, arguments);
    benchmark::RunSpecifiedBenchmarks();
}
