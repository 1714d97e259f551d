#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/localization/LocalText.h"

/// The first level of the customisation screen: the car as it is stored, and a UiCustomeMenuButton for each category.
class UiCustomeMenu final : public Base {
public:
    void Show();
    void Hide();

private:
    void DisplayInfo();

    Ref<Image> racerIcon;
    Ref<Label> racerName;
    Ref<Halvik::Localization::LocalText> racerPower;
    HALVIK_FIELDS(UiCustomeMenu, Base, racerIcon, racerName, racerPower)
};
