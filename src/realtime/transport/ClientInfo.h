#pragma once

#include "realtime/wire/BufferWriter.h"
#include "realtime/wire/Protocol.h"

#include <optional>

namespace Halvik::Realtime::Internal {

/// Who the link is to the server. The `Messenger` owns it; the layers below read it for every datagram they build.
struct ClientInfo {
    std::optional<DeviceId> device; ///< None while the link is stopped.
    uint32_t token = 0;             ///< 0 while not logged in. Never log it.
    int16_t id = -1;
    int16_t room = NoRoom;
    int8_t index = NoIndex;

    /// Starts a datagram that asks for a room: type, token and id.
    BufferWriter& WriteShortHeader(BufferWriter& writer, MessageType type) const
    {
        return BeginDatagram(writer, type).AppendUint(token).AppendShort(id);
    }

    /// Starts any other datagram after the login: type, token, id, room and index.
    BufferWriter& WriteHeader(BufferWriter& writer, MessageType type) const
    {
        return WriteShortHeader(writer, type).AppendShort(room).AppendSbyte(index);
    }
};

} // namespace Halvik::Realtime::Internal
