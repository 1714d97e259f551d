#pragma once

#include "engine/canvas/Control.h"

inline namespace Engine {

/// Keeps at most one of the toggles that name it on. When the choice moves, the old one reports off, then the new one
/// on.
class ToggleGroup final : public Component {
public:
    /// Whether a tap on the chosen toggle leaves none chosen.
    bool allowSwitchOff = false;
    HALVIK_FIELDS(ToggleGroup, Component, allowSwitchOff)
};

class Toggle final : public Control {
public:
    Toggle();
    ~Toggle() override;

    bool IsOn() const { return isOn; }
    /// Reports a change.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    Event<bool> onValueChanged;
    Ref<ToggleGroup> group;

private:
    void OnCreate() override { ShowState(); }
    void OnClick(PointerEvent& pointer) override;
    Toggle* ChosenRival() const;
    void ShowState();

    bool isOn = false;
    /// Active only while the toggle is on, and only while it is off.
    std::vector<Ref<SceneObject>> shownWhenOn;
    std::vector<Ref<SceneObject>> shownWhenOff;
    HALVIK_FIELDS(Toggle, Control, isOn, group, shownWhenOn, shownWhenOff)
};

} // namespace Engine
