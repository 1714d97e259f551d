#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollView.h"

/// An entry of a vertical list that glides to the middle of the view when it is tapped.
class UiScrollSnapItem final : public Component {
public:
    void Snap();

    /// By default the first button at or below the item, and the scroll view above it.
    Ref<Button> button;
    Ref<ScrollView> scroller;

private:
    Task Start() override;
    Task ScrollTo(float target);

    TaskId scrolling{};
    HALVIK_FIELDS(UiScrollSnapItem, Component, button, scroller)
};
