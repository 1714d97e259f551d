/*
 * Decides once, on creation, whether this slot suits the size of the race, then looks at RaceInfo
 * ten times a second and refills its card when the data at its index differs from what it shows.
 */
#include "race/start/UiGoToRacePeople.h"

#include "race/PlayerData.h"
#include "race/network/PlayNetwork.h"
#include "race/start/UiGoToRacePlayerInfo.h"

HALVIK_REGISTER(UiGoToRacePeople)

void UiGoToRacePeople::OnCreate()
{
    const int places = RaceInfo::specs.maxPlayers;
    const bool isDuelSlot = peopleIndex <= 0;
    if (isDuelSlot)
        peopleIndex = 1;
    // With 2 places only the slot set to 0 stays, reading index 1 from here on. With 4 places
    // slots 1 to 3 stay and slot 0 goes.
    if (isDuelSlot != (places <= 2) || peopleIndex >= places) {
        SetActive(false);
        DestroySceneObject();
    }
    playerInfo->SetActive(false);
}

Task UiGoToRacePeople::Start()
{
    for (;;) {
        Refresh();
        co_await RealSeconds(0.1f);
    }
}

void UiGoToRacePeople::Refresh()
{
    if (peopleIndex >= std::ssize(RaceInfo::players)) {
        // No bot will take a place that the friends left empty.
        if (RaceInfo::IsFriends() && PlayNetwork::WaitTime() <= 0)
            SetActive(false);
        return;
    }
    RaceInfo::PlayerInfo& participant = *RaceInfo::players[peopleIndex];
    // Comparing the text rather than the pointer spares a redraw when an equal copy has replaced
    // the data.
    if (!participant.data || (currentPlayerData && currentPlayerData->ToString() == participant.data->ToString()))
        return;
    currentPlayerData = participant.data;
    waitingIcon->SetActive(false);
    playerInfo->SetActive(true);
    playerInfo->Setup(participant);
    Log::Info("{} updated for {}:{}", Name(), peopleIndex, participant.data->Name);
}
