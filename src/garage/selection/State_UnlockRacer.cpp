/*
 * Setup stores the car's id for Start, which fills the whole screen behind introWindow, waits
 * three seconds and then destroys that window to uncover it.
 */
#include "garage/selection/State_UnlockRacer.h"

#include "core/screens/UiShowHide.h"
#include "data/racers/RacerFactory.h"
#include "garage/scene/GarageCamera.h"
#include "menus/popups/Popup_RateUs.h"

HALVIK_REGISTER(State_UnlockRacer)

namespace {

constexpr int Enjoyment = 5;
constexpr float IntroSeconds = 3;

} // namespace

State_UnlockRacer& State_UnlockRacer::Setup(int unlockedRacerId)
{
    // The id is static and outlasts the screen, so a later one opened without Setup would show the
    // previous car.
    racerId = unlockedRacerId;
    return *this;
}

Task State_UnlockRacer::Start()
{
    GarageCamera::SetCameraId(GarageCamera::Unlock);
    Popup_RateUs::SetPlayerInjoy(true, Enjoyment);

    const Ref<RacerConfig> config = RacerFactory::Racer::GetConfig(racerId);
    card->Setup(racerId, 0);
    for (const Ref<Label>& label : racerNameLabel)
        label->text = config->Name();
    stats->Display(*config, {});
    racerPowerLabel->SetFormatedText(config->MinPower());

    UiShowHide::ShowAll(this);
    co_await Seconds(IntroSeconds);
    Destroy(*introWindow);
}
