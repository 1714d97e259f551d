#pragma once

#include "core/screens/GameState.h"
#include "garage/rewards/UiRacerCard.h"
#include "garage/showroom/UiRacerStats.h"

/// Celebrates a car that has just been unlocked: its card turns over, and gives way to the car itself.
class State_UnlockRacer final : public Halvik::GameState {
public:
    /// In the frame in which the screen was opened.
    State_UnlockRacer& Setup(int unlockedRacerId);

private:
    Task Start() override;

    static inline int racerId = 0;

    /// Covers the screen at first.
    Ref<SceneObject> introWindow;
    Ref<UiRacerCard> card;
    std::vector<Ref<Label>> racerNameLabel;
    Ref<UiRacerStats> stats;
    Ref<Halvik::Localization::LocalText> racerPowerLabel;
    HALVIK_FIELDS(State_UnlockRacer, GameState, introWindow, card, racerNameLabel, stats, racerPowerLabel)
};
