/*
 * Owns the engine's life from start to shutdown and drives its frames. The constructor opens the
 * services, Boot loads the first scene between the load phases, and Run repeats Frame until a quit
 * is requested. Each frame takes input, loads a requested scene, polls the network, simulates, and
 * then draws if there is a window. The services are shared by the whole process, so the order of
 * the steps matters throughout.
 */
#include "engine/Runtime.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioDevice.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/input/Input.h"
#include "engine/net/Web.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

#include <chrono>
#include <thread>

inline namespace Engine {

Runtime::Runtime(const Options& options) : lock{options.folders}
{
    Folders::Current() = options.folders;
    Input::Reset();
    Device::Identifier();
    // Without a window there are no graphics either, and Frame only simulates.
    if (options.window) {
        window.emplace(*options.window);
        Graphics::Open();
    }
    Preferences::Open(options.folders.preferencesFile);
    if (options.hasSound)
        audio = AudioDevice::OpenDefault();
}

// The quit listeners run first, while the scene and the preferences still exist. The preferences
// close after the scene and the tasks are gone, so both can still write to them. Graphics closes
// last, but before the window, which as a member outlives this body.
Runtime::~Runtime()
{
    Application::OnQuit()();
    World::Get().DestroyScene(true);
    Tasks::Clear();
    Web::Close();
    Preferences::Close();
    Resources::Clear();
    World::Get().EndFrame();
    if (window)
        Graphics::Close();
}

void Runtime::Boot(const LoadPhases& phases)
{
    phases.afterCodeLoaded();
    phases.beforeFirstScene();
    Scene::Load(0);
    // Load only asks for the scene; this call loads it. If that fails, the throw skips the last
    // phase.
    if (!Scene::LoadRequested())
        throw std::runtime_error{"the content in " + Resources::Folder() + " is damaged"};
    phases.afterFirstScene();
}

// Needs a window, since the loop uses it unchecked; without one, call Frame directly.
void Runtime::Run()
{
    constexpr int PausedTickMilliseconds = 1000;
    while (!Application::IsQuitRequested()) {
        const double frameStart = Time::SinceStartup();
        // No sleep follows a paused tick, so the wait given to Pump is what paces the loop then.
        window->Pump(isPaused ? PausedTickMilliseconds : 0);
        // Comes after Pump, so that minimising the window takes effect in the same round.
        SetPaused(window->IsMinimised());
        if (isPaused) {
            Application::OnPausedTick()();
        } else {
            Frame();
            WaitForNextFrame(frameStart);
        }
    }
}

void Runtime::Frame(Drawing drawing)
{
    Time::BeginFrame();
    Input::BeginFrame();
    // Done before the simulation, so that a scene asked for in the last frame is in place for all
    // of this one.
    Scene::LoadRequested();
    Web::Poll();
    Simulate();

    const bool draws = window && drawing == Drawing::Draw;
    if (draws)
        Draw();
    // Resumes these tasks even when nothing is drawn. When something is, they run after the
    // drawing and before it is presented.
    Tasks::Resume(Wait::Phase::EndOfFrame);
    if (draws) {
        window->Present();
        Graphics::EndFrame();
    }
    World::Get().EndFrame();
    Preferences::SaveWhenDue();
}

void Runtime::SetPaused(bool value)
{
    // Run calls this in each round, so only a real change may go further.
    if (std::exchange(isPaused, value) == value)
        return;
    Input::ReleaseAll();
    if (audio)
        audio->SetSuspended(isPaused);
    Application::OnPause()(isPaused);
    // Saves on pausing and on resuming alike.
    Preferences::Save();
}

void Runtime::Simulate()
{
    World& world = World::Get();
    world.RunStarts();
    Canvas::DispatchInput();

    // Runs as often as the clock has fixed steps due, which may be several times in a frame or not
    // at all. The scripts go before the physics in each step, so the forces they set count in it.
    while (Time::TakeFixedStep()) {
        world.Run(World::Step::FixedUpdate);
        PhysicsWorld::Get().Step();
        Tasks::Resume(Wait::Phase::FixedUpdate);
    }
    PhysicsWorld::Get().Extrapolate();

    world.Run(World::Step::Update);
    Tasks::Resume(Wait::Phase::Update);
    world.Run(World::Step::LateUpdate);
    // What the back key opened just now must be set up before it is seen.
    world.RunStarts();
    Canvas::UpdateLayouts();
}

void Runtime::Draw()
{
    RunLogged(Canvas::RenderFrame);
}

void Runtime::WaitForNextFrame(double frameStart) const
{
    // Where the display paces the frames, a sleep of our own would only make one miss its turn now and then. A shorter
    // one remains, since some drivers claim to wait and do not.
    constexpr double ShareWhenPaced = 0.85;
    const int rate = Application::TargetFrameRate();
    // No rate means no waiting, and it keeps the division below from a zero.
    if (rate <= 0)
        return;
    // At a rate of 60 a frame gets 16.7 ms, or 14.2 ms where the display paces it.
    const double period = (window->IsPacedAt(rate) ? ShareWhenPaced : 1) / rate;
    // A frame that took longer than its period gives a negative time, for which sleep_for does not
    // sleep.
    std::this_thread::sleep_for(std::chrono::duration<double>{frameStart + period - Time::SinceStartup()});
}

} // namespace Engine
