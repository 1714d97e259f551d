// A frame of 150 draws at 1280 by 720, among as many objects that are culled. With GALLIUM_NOOP=1 Mesa draws nothing,
// which leaves the renderer's own cost.

#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

namespace {

// Times whole frames of a scene that is built once and then drawn unchanged: one cluster of cubes
// ahead of the camera, one behind it.
constexpr int Draws = 150;

void AddCubes(float side)
{
    Random random;
    for (int index = 0; index < Draws; ++index) {
        SceneObject& cube = SceneObject::Create("Cube");
        // Side 1 centres the cluster at 20 ahead and -1 at 20 behind; with a radius of 8, its
        // cubes lie 12 to 28 away along that axis.
        cube.SetPosition(random.InsideUnitSphere() * 8.0f + Axis::Forward * (side * 20));
        auto& renderer = cube.AddComponent<MeshRenderer>();
        renderer.mesh = Resources::Load<Mesh>("Cube");
        // Indices 0, 4, up to 148 take the particle shader, so 38 cubes use it and 112 the unlit
        // one.
        renderer.SetSharedMaterial(
            Material::Create(Resources::Load<Shader>(index % 4 ? "Shaders/Unlit" : "Shaders/Particle")));
        renderer.GetMaterial()->SetMainColor(Color::FromHsv(random.Float(), 1, 1));
    }
}

void Frame(benchmark::State& state)
{
    static Window window{{.isOffscreen = true}};
    // The library may call this function several times while it settles the iteration count;
    // without the check, each call would add 300 more cubes.
    if (!Graphics::IsOpen()) {
        Graphics::Open();
        SceneObject::Create("Camera").AddComponent<Camera>();
        AddCubes(1);
        AddCubes(-1);
        Graphics::WarmUp();
    }
    for ([[maybe_unused]] auto iteration : state) {
        Graphics::RenderCameras();
        window.Present();
    }
    state.counters["draws"] = Graphics::FrameStatistics().draws;
}

BENCHMARK(Frame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int count, char** arguments)
{
    benchmark::Initialize(&count, arguments);
    benchmark::RunSpecifiedBenchmarks();
    // The window is a static, destroyed only after main returns, so it still exists here.
    Graphics::Close();
}
