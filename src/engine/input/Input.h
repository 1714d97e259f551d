#pragma once

#include "engine/base/Maths.h"

#include <span>
#include <string>
#include <variant>

inline namespace Engine {

/// The keys that mean something to the game. Letters are named by their place on a US keyboard.
enum class Key { Escape, Enter, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down, A, C, D, H, V, W, X };

/// A finger, or the mouse's first button. Positions are window pixels from the lower left.
struct TouchEvent {
    /// A cancelled touch is released without a click.
    enum class Phase { Began, Moved, Ended, Cancelled };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position;
};

struct KeyEvent {
    Key key = Key::Escape;
    bool isDown = true;
    bool isRepeat = false;
    bool shift = false;
    bool control = false;
};

struct TextEvent {
    std::string text;
};

struct WheelEvent {
    /// Notches; y is positive away from the player.
    Vec2 steps;
    Vec2 position;
};

using InputEvent = std::variant<TouchEvent, KeyEvent, TextEvent, WheelEvent>;

/// The state of the input in this frame. The window posts events, and so do tests; they count from the next frame.
namespace Input {

inline constexpr int MouseTouchId = 0;

struct Touch {
    int id = 0;
    Vec2 position;
};

void Post(InputEvent event);
/// Lets go of every key and touch, as when the window loses the focus.
void ReleaseAll();
/// This frame's events in order, for the canvas.
std::span<const InputEvent> Events();

/// The touches that are down, oldest first.
std::span<const Touch> Touches();
bool IsHeld(Key key);
/// It went down in this frame.
bool WasPressed(Key key);
Vec2 WheelSteps();
/// The pull on a device held level in landscape, in g. The steering keys tilt it, gradually.
Vec3 Acceleration();

/// While on, the window sends TextEvents and keys do not tilt.
bool IsTyping();
void SetTyping(bool isTyping);

/// For the frame loop.
void BeginFrame();
/// For a runtime as it starts: nothing is held or waiting, as in a new process, also after an earlier runtime.
void Reset();

} // namespace Input
} // namespace Engine
