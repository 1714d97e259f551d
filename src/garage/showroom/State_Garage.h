#pragma once

#include "core/screens/GameState.h"
#include "core/screens/UiShowHide.h"
#include "engine/scene/Animation.h"
#include "garage/showroom/UiGarageLockedBar.h"
#include "garage/showroom/UiGarageTopPanel.h"

/// The car on show, for the player to walk round and photograph, and the way to everything that can be done with it.
/// When the screen has gone the selected car is back on the stage.
class State_Garage final : public Halvik::GameState {
public:
    /// What other players made of the car.
    struct SocialPanel {
        Ref<Halvik::Localization::LocalText> likesCountLabel;
        Ref<Halvik::Localization::LocalText> viewCountLabel;
        Ref<UiShowHide> showhide;
        HALVIK_RECORD(SocialPanel, likesCountLabel, viewCountLabel, showhide)
    };

private:
    Task Start() override;
    void OnDisable() override;
    void BindButtons();
    void UpdateVisuals();
    void RefreshSocialPanel();
    void ShowSocialPanel();
    void SetControlsVisible(bool value);
    Task TakeScreenshot();

    Ref<UiGarageTopPanel> topPanel;
    /// Each carries its own panel.
    Ref<Button> screenshotButton;
    Ref<Button> backButton;
    Ref<UiGarageLockedBar> lockedBar;
    SocialPanel socialPanel;
    Ref<UiShowHide> footerPanel;
    Ref<Button> selectButton;
    Ref<Button> upgradeButton;
    Ref<Button> customButton;
    Ref<Button> driversButton;
    Ref<SceneObject> galleryNotif;
    Ref<SceneObject> driversNotif;
    Ref<Animation> shutter;
    bool isCarUnlocked = false;
    HALVIK_FIELDS(State_Garage, GameState, topPanel, screenshotButton, backButton, lockedBar, socialPanel, footerPanel,
                  selectButton, upgradeButton, customButton, driversButton, galleryNotif, driversNotif, shutter)
};
