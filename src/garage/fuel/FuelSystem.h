#pragma once

#include "engine/canvas/Button.h"
#include "garage/timers/TimerPresenter.h"

/// The keeper of the fuel, of which every race takes one unit, and the widget that shows it and starts a race
/// (Kit/RaceButton). Whichever of these widgets is active credits the units that time has brought.
class FuelSystem final : public TimerPresenter {
public:
    /// A step that fills any tank.
    static constexpr int FullTank = 999999;

    /// The only way to change the fuel: adds the step, within the tank, and answers the amount. A step of 0 only reads.
    static int Compute(int step);
    static void FuelWaste() { Compute(-1); }
    /// Seconds for one unit.
    static int RefillInterval();

    TimerManager::Type TimerType() const override { return TimerManager::Type::FullFuelTimer; }
    void UpdateTimer(int remainTime) override;
    void SetInteractable(bool value);
    void UpdateFuelCountText();

    /// Starts the race, and runs only while there is fuel. Without it the button offers a refill.
    Action onClick;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { onChanged.Remove(*this); }
    void OnPressed() const;

    static inline Event<> onChanged;

    Ref<Button> button;
    /// Optional.
    Ref<Halvik::Localization::LocalText> fuelCountText;
    HALVIK_FIELDS(FuelSystem, TimerPresenter, button, fuelCountText)
};
