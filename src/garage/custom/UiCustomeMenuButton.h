#pragma once

#include "data/racers/RacerProfile.h"
#include "engine/canvas/Button.h"
#include "ui/localization/LocalText.h"

/// Opens one category of the State_Custome above it, and shows the number of the car's present choice there.
class UiCustomeMenuButton final : public Component {
public:
    void UpdateView(const RacerProfile& profile);

private:
    void OnCreate() override;

    RacerCustomeType type = RacerCustomeType::None;
    Ref<Halvik::Localization::LocalText> numberLabel;
    Ref<Button> button;
    HALVIK_FIELDS(UiCustomeMenuButton, Component, type, numberLabel, button)
};
