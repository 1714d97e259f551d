#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "garage/fuel/FuelSystem.h"
#include "ui/localization/LocalText.h"

namespace Halvik::Online::League {
struct LeagueInfo;
}

/// The player's standing in the league, as the server has it, and the way into league races. Every few races a player
/// below the top class drives a rented racer of a high one.
class State_LeagueStart final : public Halvik::GameState {
public:
    static bool RentCarEnabled();
    static bool RentCarReached();

    static void StartOnlineGame(int racerGroup);
    /// Falls back on the player's own racer when the catalogue has none to rent.
    static void StartOnlineGameWithRentCar();

private:
    using LocalText = Halvik::Localization::LocalText;

    Task Start() override;
    void OnLeagueInfo(bool ok, const Halvik::Online::League::LeagueInfo& info);
    void DisplayItems();
    void DisplayRentOffer();
    void WireButtons();
    void ClaimRewards();
    static void ChooseRacerAndStart();

    Ref<LocalText> nameLabel;
    Ref<LocalText> scoreLabel;
    Ref<LocalText> rankLabel;
    Ref<LocalText> rentRacerInfoLabel;
    /// The league's icon is an image on the same object.
    Ref<Button> bigIcon;
    Ref<Button> rewardButton;
    Ref<Button> leaderboardButton;
    Ref<Button> claimRewardsButton;
    Ref<FuelSystem> startButton;
    Ref<SceneObject> normalStartButtonTextObject;
    Ref<SceneObject> rentStartButtonTextObject;
    /// Inactive until the server has said when the season ends.
    Ref<SceneObject> seasonTimer;
    HALVIK_FIELDS(State_LeagueStart, GameState, nameLabel, seasonTimer, scoreLabel, rankLabel, rentRacerInfoLabel,
                  bigIcon, rewardButton, leaderboardButton, claimRewardsButton, startButton,
                  normalStartButtonTextObject, rentStartButtonTextObject)
};
