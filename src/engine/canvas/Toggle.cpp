/*
 * Switches a toggle and the objects that show its state, and turns off its rivals, which it finds
 * by searching all toggles for the same group.
 */
#include "engine/canvas/Toggle.h"

inline namespace Engine {

HALVIK_REGISTER(ToggleGroup)
HALVIK_REGISTER(Toggle)

namespace {

/// A group keeps no list of its own, because a toggle may name it at any time, and while inactive.
std::vector<Toggle*>& AllToggles()
{
    static auto* toggles = new std::vector<Toggle*>;
    return *toggles;
}

void Show(const std::vector<Ref<SceneObject>>& objects, bool isShown)
{
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->SetActive(isShown);
}

} // namespace

Toggle::Toggle()
{
    AllToggles().push_back(this);
}

Toggle::~Toggle()
{
    std::erase(AllToggles(), this);
}

void Toggle::SetOn(bool value)
{
    if (value == isOn)
        return;
    // Set before the rival is told, so that listeners to the rival's report already find this
    // toggle on.
    isOn = value;
    if (Toggle* rival = ChosenRival())
        rival->SetOn(false);
    ShowState();
    onValueChanged(value);
}

void Toggle::SetOnSilently(bool value)
{
    isOn = value;
    // Repeats until no rival is left, since fields may have set several on.
    while (Toggle* rival = ChosenRival())
        rival->SetOnSilently(false);
    ShowState();
}

void Toggle::OnClick(PointerEvent&)
{
    // In a group without allowSwitchOff, a click on the chosen toggle does nothing.
    if (IsInteractable() && (!isOn || !group || group->allowSwitchOff))
        SetOn(!isOn);
}

Toggle* Toggle::ChosenRival() const
{
    if (isOn && group)
        for (Toggle* other : AllToggles())
            if (other != this && other->isOn && other->group.Id() == group.Id() && other->InstanceId().IsAlive())
                return other;
    return nullptr;
}

void Toggle::ShowState()
{
    Show(shownWhenOn, isOn);
    Show(shownWhenOff, !isOn);
}

} // namespace Engine
