/*
 * Fills the panel from ShownRacer and then shows it. Nothing here follows later changes, so Show
 * has to be called again once the car or its levels are different.
 */
#include "garage/showroom/UiGarageTopPanel.h"

#include "core/screens/UiShowHide.h"
#include "garage/showroom/ShownRacer.h"

HALVIK_REGISTER(UiGarageTopPanel)

void UiGarageTopPanel::Show()
{
    const Ref<RacerConfig> config = ShownRacer::Config();
    // A car that is not owned has all levels at 0, so its power and stats appear as they are
    // without upgrades.
    const RacerLevelData levels = ShownRacer::Levels();
    racerClassLabel->text = config->GroupIdLabel();
    racerNameLabel->text = config->Name();
    racerPowerLabel->SetFormatedText(config->ComputePower(levels), config->MaxPower());
    stats->Display(*config, levels);
    UiShowHide::ShowAll(this);
}

void UiGarageTopPanel::Hide()
{
    UiShowHide::HideAll(this);
}
