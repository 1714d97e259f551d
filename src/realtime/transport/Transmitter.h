#pragma once

#include "realtime/Target.h"
#include "realtime/transport/Reliable.h"

namespace Halvik::Realtime::Internal {

/// Moves the datagrams of one started link: it repeats requests until they are answered or out of time, drains the
/// socket once a frame and routes what arrives. Whatever it passes on is complete. Handlers run inside `Update`; they
/// may send and may `Dispose` it, but must not destroy it.
class Transmitter {
public:
    /// `clientInfo` must outlive it.
    Transmitter(ClientInfo& clientInfo, const UdpEndpoint& serverAddress, MessageHandler onReceivedMessage);

    bool TryStart();
    /// Closes the socket. No handler runs after it, not even those of pending requests.
    void Dispose();
    void Update(float elapsedTime);

    /// Answers are matched by type alone, so this replaces a pending request of the same type and drops its callback.
    void SendRequestToServer(MessageType type, std::span<const uint8_t> data, float retryDelay, float timeout,
                             AnswerHandler callback);
    void SendMessageUnreliable(Target target, std::span<const uint8_t> data, int8_t otherIndex);
    void SendMessageReliable(int8_t targetIndex, std::span<const uint8_t> data, int retryCount, float retryDelay);

private:
    static constexpr size_t PoolSize = 32;

    bool Receive();
    void Route(MessageType type, int8_t sender);
    void ReceivedRequest(MessageType type, Error error);
    void SendRequest(RequestMessage& request, float elapsedTime);
    void Complete(RequestMessage& request, Error error);
    RequestMessage* FindPending(MessageType type);

    ClientInfo& clientInfo;
    UdpEndpoint serverAddress;
    MessageHandler onReceivedMessage;
    Socket socket;
    Reliable reliable{socket, clientInfo, onReceivedMessage};
    BufferWriter sendBuffer{MaxDatagramSize};
    BufferReader receivedBuffer{MaxDatagramSize};
    Pool<RequestMessage> requestsPool{PoolSize};
};

} // namespace Halvik::Realtime::Internal
