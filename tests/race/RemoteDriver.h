/*
 * Plays a room member by hand: it logs in over its own Messenger, sends raw payloads with Say and
 * keeps a copy of each one it receives. The static helpers build payloads, and Heard picks
 * received ones by their first byte, the event code.
 */
#pragma once

#include "data/racers/RacerFactory.h"
#include "race/PlayerData.h"
#include "realtime/Datagram.h"
#include "realtime/transport/Messenger.h"

#include <algorithm>
#include <bit>

/// Another member of the room, who says exactly the bytes that a test gives them.
class RemoteDriver {
public:
    using Bytes = Datagram::Bytes;

    /// A stock car of the lowest class.
    static PlayerData Record(const std::string& name)
    {
        RacerProfile racer;
        racer.SetId(100);
        racer.SetCustom(RacerFactory::Racer::GetConfig(racer.Id())->DefaultRacerCustom());
        return {name, 2, 1200, 40, racer};
    }

    static Bytes Announcement(const PlayerData& record)
    {
        Halvik::Realtime::BufferWriter writer{256};
        record.WriteToBuffer(writer.AppendByte(3));
        return {writer.Written().begin(), writer.Written().end()};
    }

    // Passes on the float's bits, not its rounded value: 1.0f goes out as the integer 0x3F800000.
    static Bytes Float(float value) { return Datagram::Little(4, std::bit_cast<int32_t>(value)); }

    explicit RemoteDriver(uint8_t deviceNumber)
    {
        // The callback holds this object's address, so the object must not be copied or moved once
        // built. Payloads are copied because the span only views the reader's bytes.
        link.TryStart(Halvik::Realtime::DeviceId{deviceNumber}, {}, [this](auto, int8_t, auto& reader, uint8_t size) {
            const auto payload = reader.ReadSpan(size);
            heard.emplace_back(payload.begin(), payload.end());
        });
        link.Login({});
    }

    void Say(const Bytes& payload)
    {
        link.SendUnreliable(Halvik::Realtime::Target::Other, Halvik::Realtime::BufferWriter{256}.AppendBytes(payload),
                            0);
    }

    /// Makes the game's link know this member.
    void CheckIn() { Say(Datagram::Of(205, 2, 'B', 'o')); }

    std::vector<Bytes> Heard(uint8_t code) const
    {
        std::vector<Bytes> events;
        std::ranges::copy_if(heard, std::back_inserter(events), [&](const Bytes& event) { return event[0] == code; });
        return events;
    }

    Halvik::Realtime::Internal::Messenger link;
    std::vector<Bytes> heard;
};
