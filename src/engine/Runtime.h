#pragma once

#include "engine/base/Event.h"
#include "engine/device/Folders.h"
#include "engine/device/Window.h"

inline namespace Engine {

class AudioDevice;

/// What the game does around the loading of its first scene, in this order.
struct LoadPhases {
    Action afterCodeLoaded;
    Action beforeFirstScene;
    Action afterFirstScene;
};

/// Opens the engine's devices, runs its frames, and shuts everything down in order. One at a time, on the main thread.
class Runtime {
public:
    struct Options {
        Folders folders;
        /// Without a window the game runs headless: everything happens, and nothing is drawn.
        std::optional<Window::Options> window;
        bool hasSound = false;
    };

    enum class Drawing { Draw, Skip };

    /// Throws std::runtime_error, with one line for the player, when the game cannot run here.
    explicit Runtime(const Options& options);
    /// Raises Application::OnQuit, destroys the scene and saves the preferences.
    ~Runtime();

    /// Loads scene 0.
    void Boot(const LoadPhases& phases);
    /// Runs frames at the target rate until the game quits.
    void Run();
    /// One frame: answers from the network, input, physics steps, updates, waiting tasks, late updates, drawing and
    /// destruction. Pending starts run before each kind of update.
    void Frame(Drawing drawing = Drawing::Draw);
    void SetPaused(bool value);

    Window* GetWindow() { return window ? &*window : nullptr; }

private:
    void Simulate();
    void Draw();
    void WaitForNextFrame(double frameStart) const;

    FolderLock lock;
    std::optional<Window> window;
    std::unique_ptr<AudioDevice> audio;
    bool isPaused = false;
};

} // namespace Engine
