#pragma once

#include "engine/canvas/Graphic.h"

/// A running light: highlights the graphics below an object one after another or, where there are none, shows its
/// children one after another.
class UiSequentialColor final : public Component {
public:
    float interval = 1;
    Ref<SceneObject> objects;
    Color defaultColor = Color::White;
    Color highlightColor = Color::White;

private:
    void OnCreate() override;
    void OnEnable() override { StartTask(Cycle()); }
    void OnDisable() override { StopAllTasks(); }
    Task Cycle();

    std::vector<Ref<Graphic>> graphics;
    HALVIK_FIELDS(UiSequentialColor, Component, interval, objects, defaultColor, highlightColor)
};
