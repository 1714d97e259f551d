#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "garage/rewards/UiRacerCard.h"
#include "ui/localization/LocalText.h"

/// Counts the cards that the car on show lacks, and leads to the places where cards can be had.
class Popup_RacerCardInfo final : public Halvik::GameState {
    Task Start() override;
    /// The place opens above the home screen, so that going back from it leads there.
    void LeadTo(Button& button, Action openPlace);

    Ref<UiRacerCard> racerCardTemplate;
    Ref<SceneObject> racerCardHolder;
    Ref<Halvik::Localization::LocalText> cardsCountLabel;
    Ref<Halvik::Localization::LocalText> neededCardsLabel;
    Ref<Button> onlineButton;
    Ref<Button> shopButton;
    Ref<Button> freeButton;
    Ref<Button> blackMarketButton;
    HALVIK_FIELDS(Popup_RacerCardInfo, GameState, racerCardTemplate, racerCardHolder, cardsCountLabel, neededCardsLabel,
                  onlineButton, shopButton, freeButton, blackMarketButton)
};
