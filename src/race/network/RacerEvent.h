#pragma once

#include "race/network/PlayNetwork.h"

/// One thing that a racer did, in the form that travels to the others. Only the fields of its code are used.
struct RacerEvent {
    /// Nothing unless the code is a racer's and the data is complete and sound.
    static std::optional<RacerEvent> Parse(uint8_t code, std::span<const uint8_t> data);
    void WriteToBuffer(Halvik::Realtime::BufferWriter& buffer) const;

    PlayNetwork::EventCodes code{};
    /// Movement.
    float lateralPosition = 0;
    float nitrousPosition = 0;
    /// OnCrashed, UseNitrous and BoostNitros.
    float tank = 0;
    bool isHornOn = false;
    int chatIndex = 0;
};
