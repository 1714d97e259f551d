#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollView.h"
#include "menus/popups/UiCastItem.h"

/// Rolls the story's characters past like closing credits, and closes at the end.
class Popup_Cast final : public Halvik::GameState {
public:
    /// Opens it, once in the life of the installation.
    static void FirstDisplay();

private:
    Task Start() override;
    void AddRows();
    Task Roll();

    Ref<Button> closeButton;
    Ref<UiCastItem> itemTemplate;
    Ref<ScrollView> scroller;
    HALVIK_FIELDS(Popup_Cast, GameState, closeButton, itemTemplate, scroller)
};
