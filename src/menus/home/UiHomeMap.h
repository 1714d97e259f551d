#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollView.h"

/// Scales the home map so that it just covers the window, and shows an arrow at each side beyond which there is more.
class UiHomeMap final : public Component {
    Task Start() override;
    void Update() override;
    void OnRectChanged() override { Fit(); }
    void Fit();

    /// Its viewport is anchored at the centre.
    Ref<ScrollView> scroller;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    HALVIK_FIELDS(UiHomeMap, Component, scroller, leftButton, rightButton)
};
