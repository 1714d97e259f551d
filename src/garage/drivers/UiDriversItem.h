#pragma once

#include "data/config/models/Packages.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"

class StoryCharacter;

/// A driver's tile, which lights up while there are earnings to collect and opens Popup_DriverInfo.
class UiDriversItem final : public Component {
public:
    using Driver = Config::Models::DriverPackage;

    /// Once.
    UiDriversItem& Setup(const Shared<Driver>& driver, const Shared<StoryCharacter>& character);
    void SetButtonColor(const Driver& driver);

private:
    void OpenInfo(const Shared<Driver>& driver, const StoryCharacter& character);

    Ref<Halvik::Localization::LocalText> title;
    Ref<Halvik::Localization::LocalText> groupLabel;
    Ref<Halvik::Localization::LocalText> wageLabel;
    Ref<Image> characterImage;
    Ref<Button> button;
    Ref<Image> buttonImage;
    /// Its children are the button's captions: not hired, racing, and earnings waiting.
    Ref<SceneObject> captions;
    HALVIK_FIELDS(UiDriversItem, Component, title, groupLabel, wageLabel, characterImage, button, buttonImage, captions)
};
