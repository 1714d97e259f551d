/*
 * Tracks the touches that hold a control down, and works out whether it responds and how pressed
 * it looks.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/CanvasParts.h"

inline namespace Engine {
namespace {

constexpr float ReleaseSeconds = 0.12f;

} // namespace

bool Control::IsInteractable() const
{
    for (const SceneObject* object = &Owner(); object; object = object->Parent())
        if (const PanelGroup* group = CanvasParts{*object}.group; group && !group->interactable)
            return false;
    return interactable;
}

float Control::Pressure() const
{
    // At 0.06 seconds after the release this gives 0.5. The initial releaseTime of -1 gives 0, so
    // a new control shows no fade.
    return IsPressed() ? 1 : Clamp01(1 - (Time::Unscaled() - releaseTime) / ReleaseSeconds);
}

void Control::OnPointerDown(PointerEvent& pointer)
{
    if (IsInteractable())
        touchIds.push_back(pointer.id);
}

void Control::OnPointerUp(PointerEvent& pointer)
{
    // A touch that was refused on the way down is not in the list, and so starts no fade.
    if (std::erase(touchIds, pointer.id) > 0)
        releaseTime = Time::Unscaled();
}

void Control::OnDisable()
{
    touchIds.clear();
}

} // namespace Engine
