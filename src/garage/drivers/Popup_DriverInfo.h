#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "garage/drivers/DriversLogic.h"
#include "ui/localization/LocalText.h"

class StoryCharacter;

/// One driver: their pitch, the car they would race, and the way to hire them or to collect what they have earned. The
/// earnings are worked out once, when it opens.
class Popup_DriverInfo final : public Halvik::GameState {
public:
    /// onClosed may be empty.
    Popup_DriverInfo& Setup(const Shared<DriversLogic::Driver>& driver, const StoryCharacter& character,
                            Action onClosed);
    void Back() override;

private:
    void DisplayRacer();
    void SetStateRewardIsReady();
    void SetStateNotRewarded();
    void SetStateRacing();
    void SetStateUnhired();
    /// Shows one of the three, or with null none.
    void ShowOnly(const SceneObject* state);
    void UpdateRemainedContractTimeBar();
    void Hire();
    void Claim();

    Ref<Image> image;
    Ref<Halvik::Localization::LocalText> nameLabel;
    Ref<Halvik::Localization::LocalText> dialogLabel;
    Ref<Halvik::Localization::LocalText> hirePriceLabel;
    Ref<Halvik::Localization::LocalText> rewardLabel;
    std::vector<Ref<Image>> hireTimeProgress;
    Ref<SceneObject> noRacerAvailabel;
    Ref<Halvik::Localization::LocalText> noRacerLabel;
    Ref<SceneObject> racerAvailabel;
    Ref<Label> racerNameLabel;
    Ref<Image> racerImage;
    Ref<Halvik::Localization::LocalText> racerPowerLabel;
    Ref<SceneObject> isRacingObject;
    Ref<Button> hireButton;
    Ref<Button> claimButton;
    Ref<Button> backButton;
    Action OnClosed;
    Shared<DriversLogic::Driver> driverConfig;
    /// Null when the player has no car of the driver's class.
    Shared<RacerProfile> racerProfile;
    int racerPower = 0;
    DriversLogic::Reward reward;
    HALVIK_FIELDS(Popup_DriverInfo, GameState, image, nameLabel, dialogLabel, hirePriceLabel, rewardLabel,
                  hireTimeProgress, noRacerAvailabel, noRacerLabel, racerAvailabel, racerNameLabel, racerImage,
                  racerPowerLabel, isRacingObject, hireButton, claimButton, backButton)
};
