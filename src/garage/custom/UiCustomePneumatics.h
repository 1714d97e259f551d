/*
 * A panel of decrease and increase button pairs for a car's suspension. The two height handlers
 * meet in one method that takes a step for each axle, and each passes 0 for the axle it leaves
 * alone, so front and rear can be stepped separately.
 */
#pragma once

#include "engine/canvas/Button.h"
#include "ui/localization/LocalText.h"

class RacerPresenter;

/// The four steppers with which the player tries suspension settings on a car.
class UiCustomePneumatics final : public Base {
public:
    struct Stepper {
        Ref<Button> decrease;
        Ref<Button> increase;
        Ref<Halvik::Localization::LocalText> label;
        HALVIK_RECORD(Stepper, decrease, increase, label)
    };

    void Show(Ref<RacerPresenter> car);
    void Hide();

    void OnFrontHeightSelected(int step) { StepHeights(step, 0); }
    void OnRearHeightSelected(int step) { StepHeights(0, step); }
    void OnSpacerClicked(int step);
    void OnCamberClicked(int step);

    Event<> onChanged;

private:
    void OnCreate() override;
    // Takes the handler as a member pointer, so that one method can wire any of the steppers.
    void Bind(const Stepper& stepper, void (UiCustomePneumatics::*onStep)(int));
    void StepHeights(int frontStep, int rearStep);
    void OnStepped();
    void DisplayValues();

    Stepper frontHeight;
    Stepper rearHeight;
    Stepper spacer;
    Stepper camber;
    Ref<RacerPresenter> racer;
    HALVIK_FIELDS(UiCustomePneumatics, Base, frontHeight, rearHeight, spacer, camber)
};
