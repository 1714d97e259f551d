#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "ui/localization/LocalText.h"

/// Suggests a car of the group that the player's league is raced in.
class Popup_LeagueRacerOffer final : public Halvik::GameState {
public:
    /// True to race on with the present car, false to see the offer. Going back gives no answer.
    using Callback = std::function<void(bool resumes)>;

    Popup_LeagueRacerOffer& Setup(int leagueGroupeId, const Callback& onFinished);

private:
    Task Start() override;

    Ref<Halvik::Localization::LocalText> offerDescText;
    Ref<Button> offerButton;
    Ref<Halvik::Localization::LocalText> offerButtonText;
    Ref<Button> resumeButton;
    Ref<Button> backButton;
    HALVIK_FIELDS(Popup_LeagueRacerOffer, GameState, offerDescText, offerButton, offerButtonText, resumeButton,
                  backButton)
};
