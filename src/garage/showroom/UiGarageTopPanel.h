#pragma once

#include "engine/canvas/Label.h"
#include "garage/showroom/UiRacerStats.h"

/// The class, name, power and stats of the car on show.
class UiGarageTopPanel final : public Base {
public:
    void Show();
    void Hide();

private:
    Ref<Label> racerClassLabel;
    Ref<Label> racerNameLabel;
    Ref<Halvik::Localization::LocalText> racerPowerLabel;
    Ref<UiRacerStats> stats;
    HALVIK_FIELDS(UiGarageTopPanel, Base, racerClassLabel, racerNameLabel, racerPowerLabel, stats)
};
