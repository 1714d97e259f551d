#pragma once

#include "driver/TemporaryFolder.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

#include <mutex>

inline namespace Engine {
class Control;
} // namespace Engine

/// Runs the real engine on the controlled clock and plays it as a person would: every tap and key goes through the same
/// input path, so a covered or disabled control does not react. Frames are drawn only for screenshots.
///
/// One to a process, since the game keeps process-wide state. What cannot be done throws std::runtime_error.
class Driver {
public:
    struct Options {
        /// Without graphics it runs headless, which is much faster to start.
        bool hasGraphics = false;
        Vec2i size{1280, 720};
        /// Where the game keeps its files; a temporary folder when empty.
        std::string folder;
        /// Tuesday, 5 January 2027, at noon.
        std::int64_t utcSeconds = 1'799'150'400;
        std::int64_t seed = 1;
    };

    Driver() : Driver{Options{}} {}
    explicit Driver(const Options& options);
    virtual ~Driver() = default;

    virtual void Step(int frames = 1);
    void Wait(float seconds);
    /// `what` names the condition when the time runs out.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = 30);

    /// The last active object, which is the topmost, whose path holds these names in this order and ends with the last
    /// of them: "Popup_Confirm/Ok" finds "Game/Canvas/Popup_Confirm/Panel/Buttons/Ok". Null when there is none.
    SceneObject* TryFind(std::string_view path) const;
    SceneObject& Find(std::string_view path) const;
    std::vector<SceneObject*> FindAll(std::string_view path) const;
    /// What the first label on or below the object shows.
    std::string TextOf(std::string_view path) const;
    /// The topmost object at that path with a label on or below it that shows exactly this text.
    SceneObject& FindShowing(std::string_view path, std::string_view text) const;

    /// Whether a touch at the centre of the object would reach it and make it react: it is there, uncovered and
    /// enabled. An object scrolled out of sight does not count.
    bool IsTappable(std::string_view path) const;
    /// The same for a control found some other way.
    static bool IsTappable(const Control& control);
    /// Scrolls the object into view if need be, and touches its centre.
    void Tap(std::string_view path) { Tap(Find(path)); }
    void Tap(SceneObject& object);
    void TapAt(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Hold(Key key, bool isDown = true);
    void Press(Key key);
    void Type(std::string text);
    void SetPaused(bool isPaused) { runtime.SetPaused(isPaused); }

    /// These draw a frame, and need graphics.
    Pixels Screenshot();
    void SaveScreenshot(const std::string& file);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    float frameSeconds = 1.0f / 60;
    /// For benchmarks.
    bool drawsEveryFrame = false;

private:
    TemporaryFolder temporary;
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    Log::Hook errorHook;

protected:
    Runtime runtime;
};
