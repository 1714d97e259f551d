/*
 * Steps the suspension's two heights, wheel offset and camber on the car itself. Each click
 * changes the RacerPresenter, then OnStepped refreshes the labels, plays a sound and raises
 * onChanged, on which State_Custome updates its price and button. Nothing is stored here: keeping
 * or undoing the values is left to the screen's CustomPreview.
 */
#include "garage/custom/UiCustomePneumatics.h"

#include "core/audio/AudioManager.h"
#include "core/helpers/CoreEx.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalFactory.h"
#include "engine/base/Random.h"
#include "race/car/RacerPresenter.h"

HALVIK_REGISTER(UiCustomePneumatics)

namespace {

constexpr int MaxHeight = 6;
constexpr float StepVolume = 0.5f;

struct Heights {
    std::uint8_t front = 0;
    std::uint8_t rear = 0;
};

// Both heights share the one Pneumatics value, a byte each, which is why the preview counts them
// as a single change.
Heights HeightsOf(const RacerPresenter& racer)
{
    Heights heights;
    CoreEx::FromShort(static_cast<std::int16_t>(racer.Pneumatics()), heights.front, heights.rear);
    return heights;
}

} // namespace

void UiCustomePneumatics::Show(Ref<RacerPresenter> car)
{
    // Must be set before DisplayValues, which reads the labels' values from this car.
    racer = car;
    DisplayValues();
    UiShowHide::ShowAll(this);
}

void UiCustomePneumatics::Hide()
{
    UiShowHide::HideAll(this);
}

void UiCustomePneumatics::OnSpacerClicked(int step)
{
    racer->SetWheelOffset(racer->WheelOffset() + step);
    OnStepped();
}

void UiCustomePneumatics::OnCamberClicked(int step)
{
    racer->SetWheelCamber(racer->WheelCamber() + step);
    OnStepped();
}

void UiCustomePneumatics::OnCreate()
{
    Bind(frontHeight, &UiCustomePneumatics::OnFrontHeightSelected);
    Bind(rearHeight, &UiCustomePneumatics::OnRearHeightSelected);
    Bind(spacer, &UiCustomePneumatics::OnSpacerClicked);
    Bind(camber, &UiCustomePneumatics::OnCamberClicked);
}

// Gives both buttons of a stepper the same handler, with -1 for decrease and 1 for increase.
void UiCustomePneumatics::Bind(const Stepper& stepper, void (UiCustomePneumatics::*onStep)(int))
{
    stepper.decrease->onClick.Add(*this, [this, onStep] { (this->*onStep)(-1); });
    stepper.increase->onClick.Add(*this, [this, onStep] { (this->*onStep)(1); });
}

// Packs both heights again even if only one moves; a step of 0 keeps a height that is within
// range. At 6 a step of 1 stays at 6, and at 0 a step of -1 stays at 0.
void UiCustomePneumatics::StepHeights(int frontStep, int rearStep)
{
    const auto stepped = [](int height, int step) {
        return static_cast<std::int16_t>(Clamp(height + step, 0, MaxHeight));
    };
    const Heights heights = HeightsOf(*racer);
    racer->SetPneumatics(CoreEx::ToShort(stepped(heights.front, frontStep), stepped(heights.rear, rearStep)));
    OnStepped();
}

void UiCustomePneumatics::OnStepped()
{
    DisplayValues();
    AudioManager::PlaySound(GlobalFactory::Sounds().installedBodyKit, Random::Shared().Float(1, 2), StepVolume);
    // Comes after the car has changed, since listeners count the changes by reading the car.
    onChanged();
}

void UiCustomePneumatics::DisplayValues()
{
    const Heights heights = HeightsOf(*racer);
    frontHeight.label->SetText(std::to_string(heights.front));
    rearHeight.label->SetText(std::to_string(heights.rear));
    spacer.label->SetText(std::to_string(racer->WheelOffset()));
    camber.label->SetText(std::to_string(racer->WheelCamber()));
}
