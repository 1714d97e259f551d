#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"

/// The hub of the menus: a map with a place for each feature. At every step of the player's journey the narrator
/// presents the place that has just opened.
class State_Home final : public Halvik::GameState {
public:
    /// Where the map was scrolled to when the screen last closed.
    Vec2 MapPosition() const;
    void SetMapPosition(Vec2 value);

    /// Queues the narrator's prompt of that journey step, if it has one.
    void CheckTutorial(int playerJourney);
    /// Brings the place as near to the centre as the map's edges allow. Does nothing for no button.
    void SetFocused(const Button* focusButton);

    /// Offers to quit the game.
    void Back() override;

private:
    Task Start() override;
    void OnDestroy() override;
    void BindButtons();

    Ref<Button> tutorialButton;
    Ref<Button> freeDriveButton;
    Ref<Button> shopButton;
    Ref<Button> garageButton;
    Ref<Button> storyButton;
    Ref<Button> leagueButton;
    Ref<Button> freeBoxesButton;
    Ref<Button> blackMarketButton;
    Ref<Button> stairyRaceButton;
    Ref<Button> friendsRoomButton;
    Ref<Button> dailyMissionsButton;
    Ref<Button> dailyRaceButton;
    /// Every launch begins in English, so the way to the other language lies in plain sight.
    Ref<Button> languageButton;
    /// The parent of the twelve places, which are anchored at its centre.
    Ref<RectTransform> mapTransform;
    /// A screen that is replaced before it starts has no position worth keeping.
    bool isMapPlaced = false;
    HALVIK_FIELDS(State_Home, GameState, tutorialButton, freeDriveButton, shopButton, garageButton, storyButton,
                  leagueButton, freeBoxesButton, blackMarketButton, stairyRaceButton, friendsRoomButton,
                  dailyMissionsButton, dailyRaceButton, languageButton, mapTransform)
};
