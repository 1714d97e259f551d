#include "realtime/transport/Transmitter.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace Halvik::Realtime::Internal {
namespace {

constexpr std::string_view Tag = "[Network] [Transmitter]";

/// A relayed message's last fixed byte is the size of its payload, which has at least an event code.
bool HoldsPayloadAfter(std::span<const uint8_t> datagram, size_t fixedSize)
{
    return datagram.size() > fixedSize && datagram[fixedSize - 1] > 0 &&
           datagram.size() >= fixedSize + datagram[fixedSize - 1];
}

/// Once this holds, no read of the datagram's fields can fail. An error has no fields.
bool IsComplete(std::span<const uint8_t> datagram)
{
    if (datagram.size() < 2)
        return false;
    if (static_cast<int8_t>(datagram[1]) < 0)
        return true;
    switch (static_cast<MessageType>(datagram[0])) {
    case MessageType::Ping:
        return datagram.size() >= 19;
    case MessageType::Login:
        return datagram.size() >= 15;
    case MessageType::CreateRoom:
        return datagram.size() >= 6;
    case MessageType::Join:
        return datagram.size() >= 38;
    case MessageType::Unreliable:
        return HoldsPayloadAfter(datagram, 3);
    case MessageType::Reliable:
        return HoldsPayloadAfter(datagram, 4);
    case MessageType::Relied:
        return datagram.size() >= 3;
    default:
        return true;
    }
}

int8_t TargetByte(Target target, int8_t otherIndex)
{
    switch (target) {
    case Target::All:
        return TargetAll;
    case Target::Other:
        return TargetOthers;
    case Target::Player:
        return otherIndex;
    }
    return 0;
}

} // namespace

Transmitter::Transmitter(ClientInfo& clientInfo, const UdpEndpoint& serverAddress, MessageHandler onReceivedMessage)
    : clientInfo(clientInfo), serverAddress(serverAddress), onReceivedMessage(std::move(onReceivedMessage))
{
}

bool Transmitter::TryStart()
{
    if (!socket.Open(serverAddress)) {
        Log::Error("{} Failed to open socket!", Tag);
        return false;
    }
    Log::Info("{} Socket opened!", Tag);
    return true;
}

void Transmitter::Dispose()
{
    socket.Dispose();
    for (RequestMessage& request : requestsPool)
        request.Finish();
}

void Transmitter::Update(float elapsedTime)
{
    while (Receive()) {
    }
    // One entry for each type never fills the pool, so a callback's new request cannot grow it under this loop.
    for (RequestMessage& request : requestsPool)
        if (request.InUse())
            SendRequest(request, elapsedTime);
    if (socket.IsOpen())
        reliable.Update(elapsedTime);
}

void Transmitter::SendRequestToServer(MessageType type, std::span<const uint8_t> data, float retryDelay, float timeout,
                                      AnswerHandler callback)
{
    RequestMessage* pending = FindPending(type);
    RequestMessage& request = pending ? *pending : requestsPool.Peek();
    request.callback = std::move(callback);
    request.type = type;
    request.maxDelayTime = retryDelay;
    request.timeout = timeout;
    request.delayTime = 0;
    socket.Send(request.buffer.Reset().AppendBytes(data).Written());
    if (type != MessageType::Ping)
        Log::Info("{} Sent request to server:{} Type:{} Size:{}", Tag, serverAddress.ToString(), ToString(type),
                  data.size());
}

void Transmitter::SendMessageUnreliable(Target target, std::span<const uint8_t> data, int8_t otherIndex)
{
    if (data.size() > MaxPayloadSize)
        return Log::Error("{} A payload of {} bytes is over the limit of {}", Tag, data.size(), MaxPayloadSize);
    clientInfo.WriteHeader(sendBuffer, MessageType::Unreliable).AppendSbyte(TargetByte(target, otherIndex));
    socket.Send(sendBuffer.AppendByte(static_cast<uint8_t>(data.size())).AppendBytes(data).Written());
}

void Transmitter::SendMessageReliable(int8_t targetIndex, std::span<const uint8_t> data, int retryCount,
                                      float retryDelay)
{
    reliable.SendReliable(targetIndex, data, retryCount, retryDelay);
}

bool Transmitter::Receive()
{
    const std::span storage = receivedBuffer.Storage();
    const std::span datagram = storage.first(socket.Receive(storage));
    if (IsComplete(datagram)) {
        const auto type = static_cast<MessageType>(receivedBuffer.Reset(datagram).ReadByte());
        Route(type, receivedBuffer.ReadSbyte());
    }
    return !datagram.empty();
}

void Transmitter::Route(MessageType type, int8_t sender)
{
    const Error error = sender < 0 ? static_cast<Error>(sender) : Error::NoError;
    switch (type) {
    case MessageType::None:
        return;
    case MessageType::Unreliable:
        return onReceivedMessage(error, sender, receivedBuffer, sender < 0 ? 0 : receivedBuffer.ReadByte());
    case MessageType::Reliable:
        return reliable.ReceivedReliable(error, sender, receivedBuffer);
    case MessageType::Relied:
        return reliable.ReceivedRelied(error, sender, receivedBuffer);
    default:
        return ReceivedRequest(type, error);
    }
}

void Transmitter::ReceivedRequest(MessageType type, Error error)
{
    if (error == Error::Expired)
        clientInfo.token = 0;
    RequestMessage* request = FindPending(type);
    if (!request)
        return;
    if (type != MessageType::Ping)
        Log::Info("{} Received response from server Type:{} Error:{}", Tag, ToString(type), ToString(error));
    Complete(*request, error);
}

void Transmitter::SendRequest(RequestMessage& request, float elapsedTime)
{
    request.timeout -= elapsedTime;
    if (!request.Age(elapsedTime))
        return;
    if (request.timeout > 0)
        socket.Send(request.buffer.Written());
    else
        Complete(request, Error::Disconnected);
}

void Transmitter::Complete(RequestMessage& request, Error error)
{
    if (const AnswerHandler callback = request.Finish())
        callback(error, receivedBuffer);
}

RequestMessage* Transmitter::FindPending(MessageType type)
{
    const auto found = std::ranges::find(requestsPool, type, &RequestMessage::type);
    return found == requestsPool.end() ? nullptr : &*found;
}

} // namespace Halvik::Realtime::Internal
