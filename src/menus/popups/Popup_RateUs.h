#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"

/// Asks a player who has been doing well for up to five stars. Only five lead on to the store's own prompt.
class Popup_RateUs final : public Halvik::GameState {
public:
    /// How much fun the player has had.
    static int PlayerInjoyed();
    static void SetPlayerInjoyed(int value);
    /// The stars given; 0 while the game is unrated.
    static int RateUsValue();
    static void SetRateUsValue(int value);

    /// A good moment adds the step, a bad one takes 1.
    static void SetPlayerInjoy(bool playerInjoyed, int step);
    /// Queues the popup when its time has come.
    static void CheckAndDisplay();
    /// Console command: makes it due, given enough races.
    static void Test();

    /// Not now: it comes again once the player has had enough fun again.
    void Back() override;

private:
    Task Start() override;
    void OnStarButton(int index);
    void OnSendButton();

    /// The first child of each is its lit picture.
    std::vector<Ref<Button>> stars;
    Ref<Button> sendButton;
    HALVIK_FIELDS(Popup_RateUs, GameState, stars, sendButton)
};
