#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "ui/localization/LocalText.h"

class UiInventoryCardItem;

/// Sells spare cards, which are those beyond the number that unlocks their car. It closes when none are left.
class Popup_Inventory final : public Halvik::GameState {
public:
    /// The spare cards of all cars.
    static int ComputeNumberOfCards();

    /// onNextTask, which may be empty, runs once when the popup closes.
    Popup_Inventory& Setup(Action onNextTask);
    void Back() override;

private:
    Task Start() override;
    void DisplayItems();
    void SellAll();

    Ref<UiInventoryCardItem> itemTemplate;
    /// Its parent is shown only below two rows or more.
    Ref<Halvik::Localization::LocalText> bottomDesc;
    Ref<Button> sellAllButton;
    Ref<SceneObject> container;
    Action onNextTaskFunc;
    bool isClosed = false;
    HALVIK_FIELDS(Popup_Inventory, GameState, itemTemplate, bottomDesc, sellAllButton)
};
