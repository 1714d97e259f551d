#pragma once

#include "data/racers/RacerProfile.h"

namespace Halvik::Realtime {
class BufferReader;
class BufferWriter;
} // namespace Halvik::Realtime

/// Who a participant is and what they drive. It is a snapshot: later changes to the profile do not reach it.
class PlayerData {
public:
    /// What one datagram leaves for the name.
    static constexpr int MaxNameBytes = 180;

    /// Throws for a racer that is not in the catalogue.
    PlayerData(std::string playerName, int avatar, int score, int leagueRank, const ::RacerProfile& racer);
    /// Believes what it reads; throws std::out_of_range when the record is cut short.
    explicit PlayerData(Halvik::Realtime::BufferReader& buffer) { ReadFromBuffer(buffer); }

    /// For another player's record: null when it is cut short, holds a value that is no number or names an unknown
    /// racer. Its figures are held to what that racer can reach, and its name is made plain text.
    static Shared<PlayerData> ReadChecked(Halvik::Realtime::BufferReader& buffer);

    void WriteToBuffer(Halvik::Realtime::BufferWriter& buffer) const;
    void ReadFromBuffer(Halvik::Realtime::BufferReader& buffer);
    /// Differs whenever two records look different on screen.
    std::string ToString() const;

    /// The avatar that shows a story character's face.
    static int AvatarOfCharacter(int characterId) { return -(characterId + 1); }

    std::string Name;
    int8_t Avatar = 0;
    int LeagueRank = 0;
    int Score = 0;
    int RacerId = 0;
    int RacerPower = 0;
    float RacerMaxSpeed = 0;
    float RacerNitrous = 0;
    float RacerSteering = 0;
    float RacerBody = 0;
    RacerCustomData RacerCustom;

    // These two are never sent.
    ::RacerProfile RacerProfile;
    int DisplayMaxSpeed = 0;
};
