/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into the engine's own. Pump
 * drains SDL's queue into Handle, which posts keys, text, touches and wheel steps to Input, where
 * they wait for the next BeginFrame. Changes of size go to Screen through ReportSize. Positions
 * are flipped to count from the bottom and scaled by Screen::Size, so the size has to be reported
 * before an event is converted, which the constructor sees to.
 */
#include "engine/device/Window.h"

#include "BuildSettings.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"

#include <SDL.h>

inline namespace Engine {
namespace {

constexpr Vec2i SmallestSize{320, 240};

// PostKey scans this from the front and drops a scancode without a row. Where two scancodes share
// a Key, as Return and the keypad's Enter do, Input sees a single key, and letting go of either
// releases it.
constexpr std::pair<SDL_Scancode, Key> Keys[] = {{SDL_SCANCODE_ESCAPE, Key::Escape},
                                                 {SDL_SCANCODE_AC_BACK, Key::Escape},
                                                 {SDL_SCANCODE_RETURN, Key::Enter},
                                                 {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                 {SDL_SCANCODE_SPACE, Key::Space},
                                                 {SDL_SCANCODE_TAB, Key::Tab},
                                                 {SDL_SCANCODE_DELETE, Key::Delete},
                                                 {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                 {SDL_SCANCODE_HOME, Key::Home},
                                                 {SDL_SCANCODE_END, Key::End},
                                                 {SDL_SCANCODE_LEFT, Key::Left},
                                                 {SDL_SCANCODE_RIGHT, Key::Right},
                                                 {SDL_SCANCODE_UP, Key::Up},
                                                 {SDL_SCANCODE_DOWN, Key::Down},
                                                 {SDL_SCANCODE_A, Key::A},
                                                 {SDL_SCANCODE_C, Key::C},
                                                 {SDL_SCANCODE_D, Key::D},
                                                 {SDL_SCANCODE_H, Key::H},
                                                 {SDL_SCANCODE_V, Key::V},
                                                 {SDL_SCANCODE_W, Key::W},
                                                 {SDL_SCANCODE_X, Key::X}};

// SDL keeps only the text of its latest error, so call this straight after the call that failed.
[[noreturn]] void Fail(std::string_view what)
{
    throw std::runtime_error{fmt::format("{}: {}", what, SDL_GetError())};
}

SDL_Window* OpenWindow(const Window::Options& options)
{
    // SDL reads these attributes while it makes the window and the context, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(std::string{BuildSettings::ProductName}.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
    if (!window)
        Fail("cannot open a window for OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    return window;
}

void PostKey(const SDL_KeyboardEvent& event)
{
    for (const auto& [scancode, key] : Keys)
        if (scancode == event.keysym.scancode)
            Input::Post(KeyEvent{key, event.state == SDL_PRESSED, event.repeat != 0,
                                 (event.keysym.mod & KMOD_SHIFT) != 0, (event.keysym.mod & KMOD_CTRL) != 0});
}

void PostFinger(const SDL_TouchFingerEvent& event, TouchEvent::Phase phase)
{
    // Finger ids start above the mouse's 0: after the mask, 0 becomes 1 and 65535 becomes 65536,
    // which still fits an int.
    const int id = Input::MouseTouchId + 1 + static_cast<int>(event.fingerId & 0xffff);
    // A trackpad reports fingers too, but not as a direct device, and its fingers point at no
    // place in the window. SDL gives positions as fractions from the top left: a y of 0.25 on a
    // surface 720 pixels high becomes 540.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        Input::Post(TouchEvent{id, phase, Vec2{event.x, 1 - event.y} * Vec2{Screen::Size()}});
}

} // namespace

Window::Library::Library(bool isOffscreen)
{
    // The override wins over a driver named in the environment, and must be set before SDL_Init
    // chooses one.
    if (isOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would report a finger as a mouse as well, and one tap would be posted under
    // two ids.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Minimising is the pause event, which forfeits a race; a glance at another window must not.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("cannot reach a display");

    // Without a display SDL falls back on a driver that shows nothing, which no player asked for.
    if (std::string_view{SDL_GetCurrentVideoDriver()} == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws gets no destructor call, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error{"cannot reach a display"};
    }
    // The result is not looked at: a machine without haptics still gets its window.
    if (!isOffscreen)
        SDL_InitSubSystem(SDL_INIT_HAPTIC);
}

Window::Library::~Library()
{
    SDL_Quit();
}

// The order of the members in the class matters: SDL starts first, then the window opens, then its
// context is made, and destruction runs the other way round. When the body throws, the members
// made so far are still destroyed in that order.
Window::Window(const Options& options)
    : library{options.isOffscreen},
      window{OpenWindow(options), SDL_DestroyWindow},
      context{SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext}
{
    if (!context)
        Fail("cannot make an OpenGL ES 3.0 context");
    SDL_GL_SetSwapInterval(options.isOffscreen ? 0 : 1);
    // Until this call Screen holds a default, and the drawable may differ from the size that was
    // asked for.
    ReportSize();
}

void Window::SetIcon(const Pixels& icon)
{
    const int pitch = icon.size.x * 4;
    std::vector<std::uint8_t> topDown;
    // SDL wants the top row first, and the icon keeps it last, so the rows are copied from the
    // end. Three rows of 8 bytes go over as 16 to 24, 8 to 16 and 0 to 8. The bytes must make up
    // whole rows exactly, or the loop would step past the beginning.
    for (auto row = icon.rgba.end(); row != icon.rgba.begin(); row -= pitch)
        topDown.insert(topDown.end(), row - pitch, row);
    // The surface borrows the bytes of topDown, which must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), icon.size.x, icon.size.y, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Pump(int waitMilliseconds)
{
    // The exchange stores the new state and yields the old one, so SDL is called only on a change.
    // As isTyping begins as true, the first Pump stops text input unless someone is already
    // typing.
    if (std::exchange(isTyping, Input::IsTyping()) != Input::IsTyping())
        isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
    // Given no event to fill, SDL waits but leaves what came in the queue for the loop below.
    if (waitMilliseconds > 0)
        SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void Window::Present()
{
    SDL_GL_SwapWindow(window.get());
}

bool Window::IsPacedAt(int framesPerSecond) const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    // A rate of 0 means that it is unknown, which does not count as paced. The extra 1 allows for
    // rounding: asked for 60, a display at 61 passes and one at 75 does not.
    return SDL_GL_GetSwapInterval() != 0 && mode.refresh_rate > 0 && mode.refresh_rate <= framesPerSecond + 1;
}

void Window::Handle(const SDL_Event& event)
{
    using enum TouchEvent::Phase;
    switch (event.type) {
    case SDL_QUIT:
        return Application::Quit();
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(event.window.event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return PostKey(event.key);
    case SDL_TEXTINPUT:
        return Input::Post(TextEvent{event.text.text});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Post(TouchEvent{Input::MouseTouchId, event.button.state == SDL_PRESSED ? Began : Ended,
                                   ToPixels(event.button.x, event.button.y)});
        return;
    case SDL_MOUSEMOTION:
        // Sent with no button down as well; Input drops the move of a touch that has not begun.
        return Input::Post(TouchEvent{Input::MouseTouchId, Moved, ToPixels(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
        return Input::Post(
            WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}, ToPixels(event.wheel.mouseX, event.wheel.mouseY)});
    case SDL_FINGERDOWN:
        return PostFinger(event.tfinger, Began);
    case SDL_FINGERMOTION:
        return PostFinger(event.tfinger, Moved);
    case SDL_FINGERUP:
        return PostFinger(event.tfinger, Ended);
    }
}

void Window::HandleWindowEvent(int kind)
{
    // Another display can have another density even where the size stays the same.
    if (kind == SDL_WINDOWEVENT_SIZE_CHANGED || kind == SDL_WINDOWEVENT_DISPLAY_CHANGED)
        ReportSize();
    // This only sets a flag: the next BeginFrame lets go, after it has taken the events posted by
    // then.
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST)
        Input::ReleaseAll();
    isMinimised = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::ReportSize()
{
    Vec2i size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // Stays 0 when SDL cannot tell, for which SetSize puts in its usual density.
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr);
    Screen::SetSize(size, dpi);
}

/// The mouse is reported in the desktop's points from the top, of which a dense screen has fewer than pixels.
Vec2 Window::ToPixels(int x, int y) const
{
    Vec2i points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // The half aims at the middle of a point. In a window 360 points and 720 pixels high, y = 0
    // gives (359 + 0.5) * 2 = 719, within the top row. The floor of 1 prevents a division by 0.
    return (Vec2(x, points.y - 1 - y) + 0.5f) * Vec2{Screen::Size()} / Vec2{glm::max(points, 1)};
}

} // namespace Engine
