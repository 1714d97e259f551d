#pragma once

#include "engine/canvas/Pointer.h"

inline namespace Engine {

/// Follows each touch from its beginning to its end, and tells the objects that it presses and drags. Internal to the
/// canvas.
class PointerRouter {
public:
    static PointerRouter& Get();

    void Route(const InputEvent& event);
    SceneObject* Selected() const { return selected; }

private:
    struct Touch {
        PointerEvent pointer;
        Ref<SceneObject> pressed;
        bool isDragging = false;
    };

    void Handle(const TouchEvent& event);
    void Handle(const KeyEvent& event);
    void Handle(const WheelEvent& event);
    void Handle(const TextEvent&) {}

    void Begin(int id, Vec2 position);
    static void Move(Touch& touch, Vec2 position);
    static void BeginDrag(Touch& touch);
    void End(int id, bool mayClick);

    std::map<int, Touch> touches;
    Ref<SceneObject> selected;
};

} // namespace Engine
