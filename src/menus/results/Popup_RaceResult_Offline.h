#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"

/// The result of a race against bots: the place, the driver's figures, and the reward, which has been credited already
/// and only counts up here. A rewarded advert triples its coins.
class Popup_RaceResult_Offline final : public Halvik::GameState {
public:
    /// The action runs when the player moves on, once the popup has begun to close.
    Popup_RaceResult_Offline& Setup(Action onNextTask);
    void Back() override { nextButton->onClick(); }

private:
    using LocalText = Halvik::Localization::LocalText;

    Task Start() override;
    void DisplayStats();
    void MultipleRewarded(bool rewarded);
    static Task DisplayValue(Ref<LocalText> label, int value);

    Ref<Image> racerImage;
    Ref<SceneObject> winObject;
    Ref<SceneObject> loseObject;
    /// One child for each finishing place.
    Ref<SceneObject> rankBox;
    Ref<Button> nextButton;
    Ref<Button> adButton;
    Ref<LocalText> distanceLabel;
    Ref<LocalText> crashesLabel;
    Ref<LocalText> nitroBoostsLabel;
    Ref<LocalText> outpaceLabel;
    Ref<LocalText> outpacePerfectLabel;
    Ref<LocalText> handlingLabel;
    Ref<LocalText> upgradesLabel;
    Ref<LocalText> customesLabel;
    Ref<LocalText> coinsLabel;
    Ref<LocalText> totalCoinsLabel;
    Ref<LocalText> gemsLabel;
    Ref<LocalText> cardsLabel;
    Ref<LocalText> customCardsLabel;
    bool isWinner = false;
    HALVIK_FIELDS(Popup_RaceResult_Offline, GameState, racerImage, winObject, loseObject, rankBox, nextButton, adButton,
                  distanceLabel, crashesLabel, nitroBoostsLabel, outpaceLabel, outpacePerfectLabel, handlingLabel,
                  upgradesLabel, customesLabel, coinsLabel, totalCoinsLabel, gemsLabel, cardsLabel, customCardsLabel)
};
