#pragma once

#include "realtime/transport/ClientInfo.h"
#include "realtime/transport/Message.h"
#include "realtime/transport/Pool.h"
#include "realtime/transport/Socket.h"

namespace Halvik::Realtime::Internal {

/// Acknowledged delivery between two members of a room. One message to each member is in flight, repeated until it
/// is acknowledged or out of retries (which nobody is told); the rest wait behind it, and that gives the order. The
/// receiver acknowledges everything and drops a message that carries the same number as the one before it.
class Reliable {
public:
    /// All three must outlive it.
    Reliable(Socket& socket, const ClientInfo& clientInfo, const MessageHandler& onReceivedMessage);

    void SendReliable(int8_t targetIndex, std::span<const uint8_t> data, int retryCount, float retryDelay);
    void Update(float elapsedTime);

    /// The reader stands after the sender's index, in a datagram known to be complete.
    void ReceivedReliable(Error error, int8_t sender, BufferReader& reader);
    void ReceivedRelied(Error error, int8_t sender, BufferReader& reader);

private:
    static constexpr size_t MaxSenders = 64;
    static constexpr size_t PoolSize = 128;

    void SendRelied(int8_t sender, uint8_t ack);
    uint8_t NextAckNumber();
    bool TryPutInFlight(ReliableMessage* message);
    void Repeat(ReliableMessage& message);
    void ForgetFinished();

    Socket& socket;
    const ClientInfo& clientInfo;
    const MessageHandler& onReceivedMessage;
    uint8_t ackNumber = 0;
    BufferWriter sendBuffer{MaxDatagramSize};
    std::array<int, MaxSenders> acksCache{};
    Pool<ReliableMessage> messagePool{PoolSize};
    std::vector<ReliableMessage*> readyMessages;
    std::vector<ReliableMessage*> sendingMessages;
};

} // namespace Halvik::Realtime::Internal
