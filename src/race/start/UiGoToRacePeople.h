#pragma once

#include "core/screens/Base.h"

class PlayerData;
class UiGoToRacePlayerInfo;

/// One opponent's place on the start screen. It waits until somebody takes it, and follows whoever holds it.
///
/// The screen has a slot for each of the participants 1 to 3, and a slot 0 that shows the one opponent of a duel. Those
/// that the race does not need remove themselves.
class UiGoToRacePeople final : public Base {
private:
    void OnCreate() override;
    Task Start() override;
    void Refresh();

    int peopleIndex = 0;
    Ref<SceneObject> waitingIcon;
    Ref<UiGoToRacePlayerInfo> playerInfo;

    Shared<PlayerData> currentPlayerData;
    HALVIK_FIELDS(UiGoToRacePeople, Base, peopleIndex, waitingIcon, playerInfo)
};
