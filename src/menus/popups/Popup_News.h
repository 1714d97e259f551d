#pragma once

#include "core/screens/GameState.h"
#include "menus/popups/UiNewsItem.h"

/// The server's news, the latest first. Opening it marks them all as read.
class Popup_News final : public Halvik::GameState {
    Task Start() override;

    Ref<UiNewsItem> itemTemplate;
    Ref<SceneObject> emptyNote;
    HALVIK_FIELDS(Popup_News, GameState, itemTemplate, emptyNote)
};
