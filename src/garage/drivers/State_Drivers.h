#pragma once

#include "core/screens/GameState.h"

class UiDriversItem;

/// The drivers who can be hired, side by side.
class State_Drivers final : public Halvik::GameState {
private:
    Task Start() override;

    Ref<UiDriversItem> itemTemplate;
    Ref<SceneObject> emptyNote;
    HALVIK_FIELDS(State_Drivers, GameState, itemTemplate, emptyNote)
};
