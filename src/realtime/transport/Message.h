#pragma once

#include "realtime/wire/BufferReader.h"
#include "realtime/wire/BufferWriter.h"
#include "realtime/wire/Protocol.h"

#include <functional>
#include <utility>

namespace Halvik::Realtime::Internal {

/// Gets a relayed message: the sender's room index, and a reader that holds `size` bytes of payload during the call.
using MessageHandler = std::function<void(Error error, int8_t sender, BufferReader& reader, uint8_t size)>;

/// Gets the answer to a request. Without an error, the reader holds all of the answer's fields during the call.
using AnswerHandler = std::function<void(Error error, BufferReader& reader)>;

/// A datagram that is sent again and again until somebody responds.
struct Message {
    BufferWriter buffer{MaxDatagramSize};
    float delayTime = 0;       ///< Seconds since the last send.
    float maxDelayTime = 0.5f; ///< Seconds between two sends.

    /// Lets time pass, and tells whether the next send is due; the wait then starts again from zero.
    bool Age(float elapsedTime)
    {
        delayTime += elapsedTime;
        if (delayTime < maxDelayTime)
            return false;
        delayTime = 0;
        return true;
    }
};

struct RequestMessage : Message {
    MessageType type = MessageType::None;
    float timeout = 0; ///< Seconds left.
    AnswerHandler callback;

    bool InUse() const { return type != MessageType::None; }

    /// Frees the entry and gives up its callback, which may then start the next request in this very entry.
    AnswerHandler Finish()
    {
        type = MessageType::None;
        return std::exchange(callback, nullptr);
    }
};

struct ReliableMessage : Message {
    uint8_t ack = 0; ///< 0, which no message carries, once it is done.
    int8_t targetIndex = NoIndex;
    int retryCount = 0; ///< Resends left.

    bool InUse() const { return ack != 0; }
    void Finish() { ack = 0; }
};

} // namespace Halvik::Realtime::Internal
