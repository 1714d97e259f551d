#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "menus/results/UiRaceResultItem.h"

/// The result of a league race or a private one: a row for each participant and, in a league race, where the player now
/// stands between the league below and the one above.
class Popup_RaceResult_Online final : public Halvik::GameState {
public:
    /// The action runs when the player moves on, once the popup has begun to close.
    Popup_RaceResult_Online& Setup(Action onNextTask);
    void Back() override { nextButton->onClick(); }

private:
    using LocalText = Halvik::Localization::LocalText;

    Task Start() override;
    void AddRow(const RaceInfo::PlayerInfo& participant);
    void DisplayLeagues();

    Ref<UiRaceResultItem> itemTemplate;
    Ref<LocalText> positionLabel;
    Ref<LocalText> distanceLabel;
    // The parent of each icon holds all that belongs to that league.
    Ref<Image> prevLeagueIcon;
    Ref<Image> currLeagueIcon;
    Ref<Image> nextLeagueIcon;
    Ref<LocalText> prevScoreLabel;
    Ref<LocalText> currScoreLabel;
    Ref<LocalText> nextScoreLabel;
    Ref<LocalText> addScoreLabel;
    Ref<Button> nextButton;
    Ref<SceneObject> isWinner;
    HALVIK_FIELDS(Popup_RaceResult_Online, GameState, itemTemplate, positionLabel, distanceLabel, prevLeagueIcon,
                  currLeagueIcon, nextLeagueIcon, prevScoreLabel, currScoreLabel, nextScoreLabel, addScoreLabel,
                  nextButton, isWinner)
};
