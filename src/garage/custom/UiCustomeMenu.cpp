/*
 * Fills the category menu from the owned car's profile each time it is shown, so assigned changes
 * appear on return from a category.
 */
#include "garage/custom/UiCustomeMenu.h"

#include "core/screens/UiShowHide.h"
#include "garage/custom/UiCustomeMenuButton.h"
#include "garage/scene/GarageCamera.h"
#include "garage/scene/GarageRacerImager.h"
#include "garage/showroom/ShownRacer.h"

HALVIK_REGISTER(UiCustomeMenu)

void UiCustomeMenu::Show()
{
    GarageCamera::SetCameraId(GarageCamera::Workshop);
    UiShowHide::ShowAll(this);
    DisplayInfo();
}

void UiCustomeMenu::Hide()
{
    UiShowHide::HideAll(this);
}

void UiCustomeMenu::DisplayInfo()
{
    const Ref<RacerConfig> config = ShownRacer::Config();
    // Dereferenced below without a check, so the menu may be shown only for an owned car;
    // State_Custome::Start turns back before Show otherwise.
    const Shared<RacerProfile> profile = ShownRacer::Owned();
    for (UiCustomeMenuButton* button : Owner().GetComponentsInChildren<UiCustomeMenuButton>())
        button->UpdateView(*profile);

    const Vec2 iconSize = racerIcon->AsRect()->Size();
    racerIcon->sprite = GarageRacerImager::GetImageTransparent(config->Id(), profile->Custom(), iconSize.x, iconSize.y);
    racerName->text = config->Name();
    racerPower->SetFormatedText(config->ComputePower(profile->Level()), config->MaxPower());
}
