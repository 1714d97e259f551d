#pragma once

#include "core/screens/GameState.h"

class UiBlackMarketPackage;

/// The black market: four offers of single cards, for cars that the player has yet to unlock.
class State_BlackMarket final : public Halvik::GameState {
private:
    Task Start() override;
    void Update() override;
    void DisplayItems();

    Ref<UiBlackMarketPackage> racerCardPackageTemplate;
    /// Shown when no car is left to offer.
    Ref<SceneObject> emptyNote;
    /// The dealer behind his stall, who steps out of it while he speaks a hint himself.
    Ref<SceneObject> dealer;
    HALVIK_FIELDS(State_BlackMarket, GameState, racerCardPackageTemplate, emptyNote, dealer)
};
