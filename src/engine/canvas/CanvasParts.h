#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Graphic.h"

inline namespace Engine {

/// The enabled components of one object that drawing and touching depend on. Internal to the canvas. Every object is
/// asked in every frame, so the kind of each class is remembered rather than found by casts.
struct CanvasParts {
    explicit CanvasParts(const SceneObject& object);

    /// The component as a graphic, when it is an enabled one.
    static Graphic* AsGraphic(Component& component);

    const RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    const PanelGroup* group = nullptr;
    const Control* control = nullptr;
    bool hasGraphic = false;
    bool masks = false;
    bool catchesTouches = false;
};

} // namespace Engine
