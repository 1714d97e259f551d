// The real game, racing four cars at 1280 by 720 with default settings, driven on the keyboard.
//
//   MapLoad     each map, from the home map, for the first time
//   Scenery     a sample of frames from every map under every sky, to find the heaviest
//   EveryFrame  every frame of a whole race on the heaviest, and the process's peak memory; with GALLIUM_NOOP=1, the
//               game's own cost
//   Undrawn     the same race with no rendering

#include "app/Game.h"
#include "driver/RaceDriver.h"
#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <numeric>

namespace {

using Sky = RaceInfo::Specifications::Sky;

constexpr int MapCount = 6;
constexpr RaceDriver::Race Heaviest{.mapId = 3, .skyId = Sky::NightRain};

std::optional<RaceDriver> game;

struct Frame {
    double milliseconds = 0;
    float playTime = 0;
    bool burnsNitro = false;
    Graphics::Statistics drawn;
};

using Frames = std::vector<Frame>;

double SecondsOf(const Action& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

Frame DrawFrame()
{
    game->drawsEveryFrame = true;
    const double seconds = SecondsOf([] { game->Step(); });
    game->drawsEveryFrame = false;
    return {seconds * 1000, RaceInfo::Stats::globalPlayTime, RaceDriver::Car().IsNitrosUsing(),
            Graphics::FrameStatistics()};
}

/// Stops short of the finish, where the result's screens open.
bool IsRacing()
{
    return RaceInfo::Stats::globalPlayTime < static_cast<float>(RaceInfo::specs.playDuration) - 0.1f;
}

double Mean(const Frames& frames, auto valueOf)
{
    const double sum = std::transform_reduce(frames.begin(), frames.end(), 0.0, std::plus{},
                                             [&](const Frame& frame) { return std::invoke(valueOf, frame); });
    return sum / static_cast<double>(frames.size());
}

double MeanTime(Frames frames, auto isCounted)
{
    std::erase_if(frames, std::not_fn(isCounted));
    return Mean(frames, &Frame::milliseconds);
}

double Percentile(Frames frames, double share)
{
    std::ranges::sort(frames, {}, &Frame::milliseconds);
    return frames[static_cast<std::size_t>(share * static_cast<double>(frames.size() - 1))].milliseconds;
}

double PeakMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void ReportDrawing(benchmark::State& state, const Frames& frames)
{
    state.SetIterationTime(Mean(frames, &Frame::milliseconds) / 1000);
    state.counters["draws"] = Mean(frames, [](const Frame& frame) { return frame.drawn.draws; });
    state.counters["triangles"] = Mean(frames, [](const Frame& frame) { return frame.drawn.triangles; });
}

void LoadMap(int mapId)
{
    bool isLoaded = false;
    Halvik::Game::LoadMap(mapId, Sky::NightRain, [&] { isLoaded = true; });
    game->WaitUntil([&] { return isLoaded; }, "the map");
}

void MapLoad(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
        state.SetIterationTime(SecondsOf([&] { LoadMap(static_cast<int>(state.range(0))); }));
    LoadMap(Halvik::Game::HomeMap);
}

void Scenery(benchmark::State& state)
{
    constexpr int Samples = 40;
    Frames frames;
    for ([[maybe_unused]] auto iteration : state) {
        game->StartRace(
            {.mapId = static_cast<std::uint8_t>(state.range(0)), .skyId = static_cast<std::uint8_t>(state.range(1))});
        for (int sample = 0; sample < Samples; ++sample) {
            game->Wait(1);
            frames.push_back(DrawFrame());
        }
        ReportDrawing(state, frames);
    }
    game->LeaveRace();
}

void EveryFrame(benchmark::State& state)
{
    game->drawsEveryFrame = true;
    game->StartRace(Heaviest);
    const int files = Resources::FilesRead();
    const int shaders = Shader::VariantsCompiled();
    Frames frames;
    for ([[maybe_unused]] auto iteration : state) {
        while (IsRacing())
            frames.push_back(DrawFrame());
        ReportDrawing(state, frames);
    }

    const float lastTen = frames.back().playTime - 10;
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["worst_ms"] = Percentile(frames, 1);
    state.counters["first10s_ms"] = MeanTime(frames, [](const Frame& frame) { return frame.playTime < 10; });
    state.counters["last10s_ms"] = MeanTime(frames, [&](const Frame& frame) { return frame.playTime > lastTen; });
    state.counters["fps"] = 1000 / MeanTime(frames, [](const Frame& frame) { return !frame.burnsNitro; });
    state.counters["nitro_fps"] = 1000 / MeanTime(frames, [](const Frame& frame) { return frame.burnsNitro; });
    state.counters["files_read"] = Resources::FilesRead() - files;
    state.counters["shaders_compiled"] = Shader::VariantsCompiled() - shaders;
    state.counters["peak_mib"] = PeakMebibytes();
    game->LeaveRace();
}

void Undrawn(benchmark::State& state)
{
    game->StartRace(Heaviest);
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = SecondsOf([] { game->WaitUntil(std::not_fn(IsRacing), "the finish", 60); });
        state.SetIterationTime(seconds);
        state.counters["times_real_time"] = RaceInfo::Stats::globalPlayTime / seconds;
    }
    game->LeaveRace();
}

void Once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(MapLoad)->Apply(Once)->DenseRange(0, MapCount - 1);
BENCHMARK(Scenery)->Apply(Once)->ArgsProduct({benchmark::CreateDenseRange(0, MapCount - 1, 1),
                                              benchmark::CreateDenseRange(0, Sky::SkyCount - 1, 1)});
BENCHMARK(EveryFrame)->Apply(Once);
BENCHMARK(Undrawn)->Apply(Once);

} // namespace

int main(int count, char** arguments)
{
    // As the game's own main does; without it the software renderer spends its time in page faults.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    benchmark::Initialize(&count, arguments);
    game.emplace(GameDriver::Options{.driver = {.hasGraphics = true}});
    game->pilot = RaceDriver::Pilot::Racer;
    benchmark::RunSpecifiedBenchmarks();
    game.reset();
}
