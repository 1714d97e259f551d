#pragma once

/// The settings of a private race. The defaults are a guest's, who learns the real ones from the room.
struct FriendsRace {
    /// Begins the race record, and leads to the start screen by way of an advert when one is due.
    void Start() const;

    bool isOwner = false;
    int roomKey = 0;
    // Each must fit a byte.
    int waitDuration = 30;
    int playDuration = 55;
    int maxPlayers = 4;
    int mapId = 0;
    int skyId = 0;
};
