#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "ui/localization/LocalText.h"

class FuelSystem;
class UiChangeNumber;
class UiMapImage;

/// The host's side of a private race: its settings, their price in gems, the invitation and the start.
class State_VipRoom final : public Halvik::GameState {
private:
    Task Start() override;
    void UpdatePrice();
    void PayAndStart();
    void StartRoom();

    Ref<Halvik::Localization::LocalText> infoLabel;
    Ref<UiChangeNumber> waitDuration;
    Ref<UiChangeNumber> playDuration;
    Ref<UiChangeNumber> maxPlayers;
    Ref<UiChangeNumber> mapId;
    Ref<UiChangeNumber> mapTime;
    Ref<UiMapImage> mapImage;
    Ref<Halvik::Localization::LocalText> priceLabel;
    Ref<Button> shareButton;
    Ref<FuelSystem> startButton;
    int price = 0;
    HALVIK_FIELDS(State_VipRoom, GameState, infoLabel, waitDuration, playDuration, maxPlayers, mapId, mapTime, mapImage,
                  priceLabel, shareButton, startButton)
};
