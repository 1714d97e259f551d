/*
 * Collects posted events and turns them into the state of one frame. Post only queues; BeginFrame
 * sends the queue through Take, where the Apply for each kind updates the touches, keys or wheel
 * and decides whether Events will show the event. What the getters return therefore changes only
 * in BeginFrame and Reset, except for the typing flag, which SetTyping switches at once.
 */
#include "engine/input/Input.h"

#include "engine/scene/Time.h"

#include <algorithm>
#include <bitset>
#include <utility>
#include <vector>

inline namespace Engine {
namespace Input {
namespace {

/// The race steers fully at a quarter of a g.
constexpr float KeyTilt = 0.25f;
constexpr float TiltRate = 9;

using KeySet = std::bitset<static_cast<std::size_t>(Key::X) + 1>;

std::vector<InputEvent> posted;
std::vector<InputEvent> events;
std::vector<Touch> touches;
KeySet held;
KeySet pressed;
Vec2 wheel;
float tilt = 0;
bool isTypingText = false;
bool isReleaseWanted = false;

// Each Apply says whether the event means anything: a move or a release needs a press before it.

bool Apply(const TouchEvent& event)
{
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    const bool begins = event.phase == TouchEvent::Phase::Began;
    // A press needs a new id, anything else a known one. A second Began for a touch that is down
    // is dropped here.
    if (begins != (touch == touches.end()))
        return false;
    if (begins)
        touches.push_back({event.id, event.position});
    else if (event.phase == TouchEvent::Phase::Moved)
        touch->position = event.position;
    else
        touches.erase(touch);
    return true;
}

bool Apply(const KeyEvent& event)
{
    const auto key = static_cast<std::size_t>(event.key);
    // A repeat of a held key is passed on, but does not count as pressed again.
    if (event.isRepeat)
        return held[key];
    if (held[key] == event.isDown)
        return false;
    held[key] = event.isDown;
    // Stays set when the key goes up within the same frame, so WasPressed does not miss a quick
    // tap.
    pressed[key] = pressed[key] || event.isDown;
    return true;
}

bool Apply(const TextEvent&)
{
    return isTypingText;
}

bool Apply(const WheelEvent& event)
{
    wheel += event.steps;
    return true;
}

void Take(InputEvent event)
{
    if (std::visit([](const auto& kind) { return Apply(kind); }, event))
        events.push_back(std::move(event));
}

void ReleaseHeld()
{
    while (!touches.empty())
        Take(TouchEvent{touches.back().id, TouchEvent::Phase::Cancelled, touches.back().position});
    // Apply refuses the keys that are not held, so only held ones yield an event.
    for (std::size_t key = 0; key < held.size(); ++key)
        Take(KeyEvent{static_cast<Key>(key), false});
}

} // namespace

void Post(InputEvent event)
{
    posted.push_back(std::move(event));
}

void ReleaseAll()
{
    isReleaseWanted = true;
}

std::span<const InputEvent> Events()
{
    return events;
}

std::span<const Touch> Touches()
{
    return touches;
}

bool IsHeld(Key key)
{
    return held[static_cast<std::size_t>(key)];
}

bool WasPressed(Key key)
{
    return pressed[static_cast<std::size_t>(key)];
}

Vec2 WheelSteps()
{
    return wheel;
}

Vec3 Acceleration()
{
    // Always of length 1: a tilt of 0.25 gives about (0.25, -0.97, 0).
    return {tilt, -std::sqrt(1 - tilt * tilt), 0};
}

bool IsTyping()
{
    return isTypingText;
}

void SetTyping(bool isTyping)
{
    isTypingText = isTyping;
}

void BeginFrame()
{
    events.clear();
    pressed.reset();
    wheel = {};
    for (InputEvent& event : posted)
        Take(std::move(event));
    posted.clear();
    // Comes after the posted events, so that a press among them is let go too.
    if (std::exchange(isReleaseWanted, false))
        ReleaseHeld();

    const int side = (IsHeld(Key::Right) || IsHeld(Key::D)) - (IsHeld(Key::Left) || IsHeld(Key::A));
    tilt = Lerp(tilt, isTypingText ? 0 : static_cast<float>(side) * KeyTilt, TiltRate * Time::UnscaledDelta());
}

void Reset()
{
    posted.clear();
    events.clear();
    touches.clear();
    held.reset();
    pressed.reset();
    wheel = {};
    tilt = 0;
    isTypingText = false;
    isReleaseWanted = false;
}

} // namespace Input
} // namespace Engine
