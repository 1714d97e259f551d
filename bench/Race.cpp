// The real game, racing four cars at 1280 by 720 with default settings, driven on the keyboard.
//
//   MapLoad     each map, from the home map, for the first time
//   Scenery     a sample of frames from every map under every sky, to find the heaviest
//   EveryFrame  every frame of a whole race on the heaviest, its pacing over all frames and over the plain ones, and
//               the process's peak memory; with GALLIUM_NOOP=1, the game's own cost
//   EveryPass   the same race with each frame's passes timed, one a target that drawing turns to, waiting for the
//               device at each turn; writes a line a frame to the file that OUTPACE_PASS_LOG names (race-passes.log
//               when unset) and gives each kind of pass its mean time in plain and in nitro frames. The waits slow
//               every frame, so its figures are for comparing passes, not for the frame rate. With
//               OUTPACE_PASS_WAITS=0 it does not wait: each pass then takes the processor's time, which shows where the
//               processor waits for the device.
//   Undrawn     the same race with no rendering

#include "app/Game.h"
#include "driver/RaceDriver.h"
#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "race/world/GameMap.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numeric>
#include <utility>

namespace {

using Sky = RaceInfo::Specifications::Sky;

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

/// One stretch of a frame's work: the game's own before the first target, and then each target in turn until the next.
struct Pass {
    std::string name;
    double milliseconds = 0;
    int draws = 0;
};

/// Gathers the passes of the frame being drawn, from the renderer's turns between targets.
class PassTimer {
public:
    static void Begin()
    {
        const char* waitsForDevice = std::getenv("OUTPACE_PASS_WAITS");
        waits = !waitsForDevice || std::string_view{waitsForDevice} != "0";
        passes.clear();
        Start("game", nullptr);
    }

    static std::vector<Pass> End()
    {
        Turn(nullptr);
        Graphics::ObservePasses(nullptr);
        Close();
        return std::move(passes);
    }

private:
    static std::string NameOf(const RenderTexture* target)
    {
        if (!target)
            return "window";
        return fmt::format("{}x{}{}", target->Size().x, target->Size().y, target->HasDepth() ? " with depth" : "");
    }

    static void Start(std::string name, const RenderTexture* target)
    {
        if (waits)
            Graphics::Finish();
        current = {std::move(name)};
        currentTarget = target;
        drawsAtStart = Graphics::FrameStatistics().draws;
        start = std::chrono::steady_clock::now();
        Graphics::ObservePasses(&Turn);
    }

    static void Close()
    {
        if (waits)
            Graphics::Finish();
        current.milliseconds =
            std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
        // The counts start again as the cameras begin.
        const int draws = Graphics::FrameStatistics().draws;
        current.draws = draws >= drawsAtStart ? draws - drawsAtStart : draws;
        passes.push_back(std::move(current));
    }

    static void Turn(const RenderTexture* target)
    {
        if (target == currentTarget && current.name != "game")
            return;
        Close();
        Start(NameOf(target), target);
    }

    static inline bool waits = true;
    static inline std::vector<Pass> passes;
    static inline Pass current;
    static inline const RenderTexture* currentTarget = nullptr;
    static inline int drawsAtStart = 0;
    static inline std::chrono::steady_clock::time_point start;
};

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

/// A player starts every race from home, which the game has drawn for a while by then; that readies on the device what
/// home needs, which a map's load should not be charged with.
void DrawHomeOnce()
{
    static bool isDrawn = false;
    if (std::exchange(isDrawn, true))
        return;
    game->drawsEveryFrame = true;
    game->Wait(1);
    game->drawsEveryFrame = false;
}

void MapLoad(benchmark::State& state)
{
    DrawHomeOnce();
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
    const double median = Percentile(frames, 0.5);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["worst_ms"] = Percentile(frames, 1);
    state.counters["p99_per_median"] = Percentile(frames, 0.99) / median;
    state.counters["worst_per_median"] = Percentile(frames, 1) / median;
    // The same of the plain frames alone, whose pacing the cost of nitro does not colour.
    Frames plain = frames;
    std::erase_if(plain, &Frame::burnsNitro);
    const double plainMedian = Percentile(plain, 0.5);
    state.counters["plain_p99_per_median"] = Percentile(plain, 0.99) / plainMedian;
    state.counters["plain_worst_per_median"] = Percentile(plain, 1) / plainMedian;
    // What the wider view of nitro brings in.
    Frames nitro = frames;
    std::erase_if(nitro, std::not_fn(&Frame::burnsNitro));
    for (const auto& [name, some] : {std::pair{"plain", &plain}, {"nitro", &nitro}}) {
        state.counters[fmt::format("{}_draws", name)] =
            Mean(*some, [](const Frame& frame) { return frame.drawn.draws; });
        state.counters[fmt::format("{}_triangles", name)] =
            Mean(*some, [](const Frame& frame) { return frame.drawn.triangles; });
    }
    state.counters["first10s_ms"] = MeanTime(frames, [](const Frame& frame) { return frame.playTime < 10; });
    state.counters["last10s_ms"] = MeanTime(frames, [&](const Frame& frame) { return frame.playTime > lastTen; });
    state.counters["fps"] = 1000 / MeanTime(frames, [](const Frame& frame) { return !frame.burnsNitro; });
    state.counters["nitro_fps"] = 1000 / MeanTime(frames, [](const Frame& frame) { return frame.burnsNitro; });
    state.counters["nitro_share"] = state.counters["nitro_fps"] / state.counters["fps"];
    state.counters["files_read"] = Resources::FilesRead() - files;
    state.counters["shaders_compiled"] = Shader::VariantsCompiled() - shaders;
    state.counters["peak_mib"] = PeakMebibytes();
    game->LeaveRace();
}

void EveryPass(benchmark::State& state)
{
    const char* named = std::getenv("OUTPACE_PASS_LOG");
    std::ofstream log{named ? named : "race-passes.log"};
    // Each kind of pass's time, added up over plain frames and over nitro frames.
    std::map<std::string, double> sums[2];
    int frameCounts[2] = {};
    game->drawsEveryFrame = true;
    game->StartRace(Heaviest);
    for ([[maybe_unused]] auto iteration : state) {
        while (IsRacing()) {
            PassTimer::Begin();
            const Frame frame = DrawFrame();
            const std::vector<Pass> passes = PassTimer::End();
            ++frameCounts[frame.burnsNitro];
            log << fmt::format("{:.3f} {} {:.2f} ms:", frame.playTime, frame.burnsNitro ? "nitro" : "plain",
                               frame.milliseconds);
            for (const Pass& pass : passes) {
                log << fmt::format(" | {} {:.2f} ms {} draws", pass.name, pass.milliseconds, pass.draws);
                sums[frame.burnsNitro][pass.name] += pass.milliseconds;
            }
            log << '\n';
        }
        state.SetIterationTime(1);
    }
    for (const bool burns : {false, true})
        for (const auto& [name, sum] : sums[burns])
            state.counters[fmt::format("{}: {}", burns ? "nitro" : "plain", name)] =
                sum / std::max(frameCounts[burns], 1);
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

/// In this order, since a map is loaded for the first time only once. The maps are counted in the content, so the
/// cases are made once the game is up.
void RegisterCases()
{
    const int maps = GameMap::RaceMapCount();
    benchmark::RegisterBenchmark("MapLoad", MapLoad)->Apply(Once)->DenseRange(0, maps - 1);
    benchmark::RegisterBenchmark("Scenery", Scenery)
        ->Apply(Once)
        ->ArgsProduct(
            {benchmark::CreateDenseRange(0, maps - 1, 1), benchmark::CreateDenseRange(0, Sky::SkyCount - 1, 1)});
    benchmark::RegisterBenchmark("EveryFrame", EveryFrame)->Apply(Once);
    benchmark::RegisterBenchmark("EveryPass", EveryPass)->Apply(Once);
    benchmark::RegisterBenchmark("Undrawn", Undrawn)->Apply(Once);
}

} // namespace

int main(int count, char** arguments)
{
    // As the game's own main does; without it the software renderer spends its time in page faults.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    benchmark::Initialize(&count, arguments);
    game.emplace(GameDriver::Options{.driver = {.hasGraphics = true}});
    game->pilot = RaceDriver::Pilot::Shaver;
    RegisterCases();
    benchmark::RunSpecifiedBenchmarks();
    game.reset();
}
