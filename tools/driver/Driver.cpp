/*
 * Plays the engine from outside, by posting input and then running frames on a clock that moves
 * only when told. Tests name objects by path; FindAll searches the scene, and the other lookups
 * choose from its result. Taps go through Drag, which posts touch events with frames between them,
 * so the game reacts inside Step and not at the call that posts. Waiting also means running
 * frames, so time limits are in game time, not real time.
 */
#include "driver/Driver.h"

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/ScrollView.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"

namespace {

// Runs while `runtime` is being initialised, so the clock, seed and screen size are in place
// before the engine starts. The launcher is replaced by one that reports success and starts
// nothing.
Runtime::Options Prepare(const Driver::Options& options, const std::string& temporaryFolder)
{
    Time::UseControlledClock(options.utcSeconds * 1000);
    Random::Shared().Seed(options.seed);
    Screen::SetSize(options.size);
    Log::SetPrintLevel(std::getenv("OUTPACE_VERBOSE") ? Log::Level::Info : Log::Level::Warning);
    Device::SetLauncher([](const std::vector<std::string>&) { return true; });

    Runtime::Options runtime{Folders::Locate(options.folder.empty() ? temporaryFolder : options.folder, "local")};
    if (options.hasGraphics)
        runtime.window = {.size = options.size, .isOffscreen = true};
    return runtime;
}

// Takes a copy of the names, which must not be empty, and uses them up from the last while
// climbing. Objects in between are skipped, and one object answers for one name at most, so "A/A"
// needs two objects called A.
bool Matches(const SceneObject& object, std::vector<std::string> names)
{
    if (object.Name() != names.back())
        return false;
    for (const SceneObject* above = &object; above && !names.empty(); above = above->Parent())
        if (above->Name() == names.back())
            names.pop_back();
    return names.empty();
}

Vec2 CenterOf(const SceneObject& object)
{
    return object.AsRect()->ScreenRect().Center();
}

// Climbs through all ancestors, so nested scroll views are handled from the innermost outwards. A
// view counts only if the object lies within its content.
void ScrollIntoView(SceneObject& object)
{
    for (SceneObject* above = object.Parent(); above; above = above->Parent()) {
        ScrollView* view = above->GetComponent<ScrollView>();
        if (!view || !object.IsWithin(view->content->Owner()))
            continue;
        SceneObject& content = view->content->Owner();
        // The content's parent is taken as the visible window; an object whose centre is already
        // in it is left alone.
        if (content.Parent()->AsRect()->ScreenRect().Contains(CenterOf(object)))
            continue;
        // The way from the object's centre to the window's, on the axes that the view scrolls.
        // With centres at y = 900 and y = 300 in a vertical view, this is (0, -600).
        const Vec2 way = (CenterOf(*content.Parent()) - CenterOf(object)) * Vec2(view->horizontal, view->vertical);
        content.SetPosition(content.Position() + Vec3{way, 0});
        // Centring an object near the end of a list could pull the content past its edge, so the
        // position is clamped. Leftover momentum would move the object away again before the
        // touch.
        view->SetNormalizedPosition(glm::clamp(view->NormalizedPosition(), 0.0f, 1.0f));
        view->StopMovement();
    }
}

void Touch(TouchEvent::Phase phase, Vec2 position)
{
    Input::Post(TouchEvent{Input::MouseTouchId, phase, position});
}

} // namespace

// The hook and the members it uses are declared before `runtime`, so errors logged while the
// engine starts are caught too, and they outlive it on destruction. The lock allows for entries
// logged on another thread.
Driver::Driver(const Options& options)
    : errorHook{[this](const Log::Entry& entry) {
          const std::scoped_lock lock{errorsMutex};
          if (entry.level == Log::Level::Error)
              errors.push_back(entry.message);
      }},
      runtime{Prepare(options, temporary.Path())}
{
}

void Driver::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        Time::Advance(frameSeconds);
        runtime.Frame(drawsEveryFrame ? Runtime::Drawing::Draw : Runtime::Drawing::Skip);
    }
}

// Rounds up to whole frames: 0.01 s at 60 frames a second runs one frame, and 0 s runs none.
void Driver::Wait(float seconds)
{
    Step(CeilToInt(seconds / frameSeconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds)
{
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // once more after the last. A limit of 2 frames gives 3 tests. Step is virtual, so a derived
    // driver's own work happens here as well.
    for (int frames = CeilToInt(seconds / frameSeconds); !condition(); Step())
        if (frames-- == 0)
            throw std::runtime_error{fmt::format("waited {} s in vain for {}", seconds, what)};
}

std::vector<SceneObject*> Driver::FindAll(std::string_view path) const
{
    const std::vector<std::string> names = Text::Split(path, '/');
    std::vector<SceneObject*> found;
    for (SceneObject* root : Scene::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            if (object.IsActive() && Matches(object, names))
                found.push_back(&object);
        });
    }
    return found;
}

SceneObject* Driver::TryFind(std::string_view path) const
{
    const std::vector<SceneObject*> found = FindAll(path);
    return found.empty() ? nullptr : found.back();
}

SceneObject& Driver::Find(std::string_view path) const
{
    SceneObject* found = TryFind(path);
    if (!found)
        throw std::runtime_error{fmt::format("nothing called {} is shown", path)};
    return *found;
}

std::string Driver::TextOf(std::string_view path) const
{
    const Label* label = Find(path).GetComponentInChildren<Label>();
    if (!label)
        throw std::runtime_error{fmt::format("{} shows no text", path)};
    return label->text;
}

// Compares every label below each match, whereas TextOf reads only the first, and goes backwards
// because the topmost match comes last.
SceneObject& Driver::FindShowing(std::string_view path, std::string_view text) const
{
    const std::vector<SceneObject*> found = FindAll(path);
    for (auto object = found.rbegin(); object != found.rend(); ++object)
        for (const Label* label : (*object)->GetComponentsInChildren<Label>())
            if (label->text == text)
                return **object;
    throw std::runtime_error{fmt::format("nothing called {} shows {}", path, text)};
}

// Only the topmost match is judged, and it must carry the Control itself; one on a child does not
// count.
bool Driver::IsTappable(std::string_view path) const
{
    SceneObject* const object = TryFind(path);
    const Control* const control = object ? object->GetComponent<Control>() : nullptr;
    return control && IsTappable(*control);
}

bool Driver::IsTappable(const Control& control)
{
    if (!control.IsInteractable())
        return false;
    // The touch may land on a child of the control, such as its label, so anything within the
    // control counts as a hit.
    const SceneObject* const hit = Pointer::HitTest(CenterOf(control.Owner()));
    return hit && hit->IsWithin(control.Owner());
}

void Driver::Tap(SceneObject& object)
{
    // The frame in between runs game code that may move or remove the object. It is therefore held
    // through a Ref, and its centre is read only after that frame.
    const Ref<SceneObject> target = object;
    ScrollIntoView(object);
    Step();
    TapAt(CenterOf(*target));
}

void Driver::TapAt(Vec2 position)
{
    // With 0 frames Drag skips its loop, so there is no move and no division by zero: the touch
    // begins, a frame runs, and it ends.
    Drag(position, position, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames)
{
    Touch(TouchEvent::Phase::Began, from);
    Step();
    // Counting from 1 makes the last move land exactly on `to`, before the touch is lifted there.
    for (int frame = 1; frame <= frames; ++frame) {
        Touch(TouchEvent::Phase::Moved, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Touch(TouchEvent::Phase::Ended, to);
    Step();
}

// Runs no frame, so several keys can be changed together before the next Step. A key stays down
// until this is called with false.
void Driver::Hold(Key key, bool isDown)
{
    Input::Post(KeyEvent{key, isDown});
}

void Driver::Press(Key key)
{
    // Without a frame between the two events, the game would never run with the key down.
    Hold(key);
    Step();
    Hold(key, false);
    Step();
}

void Driver::Type(std::string text)
{
    Input::Post(TextEvent{std::move(text)});
    Step();
}

Pixels Driver::Screenshot()
{
    if (!Graphics::IsOpen())
        throw std::runtime_error{"a screenshot needs graphics"};
    // The first frame gives effects that feed on the frame before, such as reflections, something to show.
    const bool wasDrawing = std::exchange(drawsEveryFrame, true);
    Step();
    Pixels pixels;
    // The pixels can be read only at the end of a drawn frame, so a task waits for it during the
    // next Step. It writes to a local by reference and therefore has to finish before this
    // function returns.
    Tasks::Start([&]() -> Task {
        co_await EndOfFrame();
        pixels = Graphics::ReadScreen();
    });
    Step();
    drawsEveryFrame = wasDrawing;
    return pixels;
}

void Driver::SaveScreenshot(const std::string& file)
{
    if (!Files::Write(file, Screenshot().EncodePng()))
        throw std::runtime_error{"cannot write " + file};
}

std::vector<std::string> Driver::TakeErrors()
{
    // Reading and emptying under one lock means that no error is lost or reported twice.
    const std::scoped_lock lock{errorsMutex};
    return std::exchange(errors, {});
}
