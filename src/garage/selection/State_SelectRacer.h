#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "garage/selection/UiSelectRacerItem.h"

/// The gallery of every car, class by class in two rows. A tap selects a car, unlocks one whose cards are complete, or
/// shows a locked one in the garage. It opens where it was last scrolled to.
class State_SelectRacer final : public Halvik::GameState {
public:
    float PreClose() override;

private:
    void OnCreate() override { container = itemTemplate->parentRectTransform(); }
    Task Start() override;
    void UpdateInventoryButton();
    void BuildTiles();
    void AddSeparator(const RacerConfig& firstOfGroup, float x);
    void OnRacerTapped(int racerId);

    Ref<Button> inventoryButton;
    /// Its first label takes the class's letter.
    Ref<RectTransform> separatorTemplate;
    Ref<UiSelectRacerItem> itemTemplate;
    float itemSpace = 20;
    Ref<RectTransform> comingSoon;
    Ref<RectTransform> container;
    HALVIK_FIELDS(State_SelectRacer, GameState, inventoryButton, separatorTemplate, itemTemplate, itemSpace, comingSoon)
};
