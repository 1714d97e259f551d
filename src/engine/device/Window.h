#pragma once

#include "engine/base/Maths.h"

#include <memory>

struct SDL_Window;
union SDL_Event;

inline namespace Engine {

struct Pixels;

/// The desktop window with its OpenGL ES 3.0 context. It posts what the player does to Input and its size to Screen,
/// and turns the close button, SIGINT and SIGTERM into Application::Quit.
class Window {
public:
    struct Options {
        Vec2i size{1280, 720};
        bool isFullscreen = false;
        /// Draws without any display, for tools and tests.
        bool isOffscreen = false;
    };

    /// Throws std::runtime_error, with one line for the player, when there is no display or no such context.
    explicit Window(const Options& options);

    void SetIcon(const Pixels& icon);
    /// Handles the events that have come, after waiting up to the given time for a first one.
    void Pump(int waitMilliseconds = 0);
    void Present();
    bool IsMinimised() const { return isMinimised; }
    /// Whether Present waits for the display, at about this rate or a lower one.
    bool IsPacedAt(int framesPerSecond) const;

private:
    struct Library {
        explicit Library(bool isOffscreen);
        ~Library();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void ReportSize();
    Vec2 ToPixels(int x, int y) const;

    Library library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool isMinimised = false;
    bool isTyping = true;
};

} // namespace Engine
