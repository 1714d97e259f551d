#include "realtime/transport/Reliable.h"

#include "engine/base/Log.h"
#include "realtime/transport/Extension.h"

#include <utility>

namespace Halvik::Realtime::Internal {

Reliable::Reliable(Socket& socket, const ClientInfo& clientInfo, const MessageHandler& onReceivedMessage)
    : socket(socket), clientInfo(clientInfo), onReceivedMessage(onReceivedMessage)
{
    acksCache.fill(-1);
    readyMessages.reserve(PoolSize);
    sendingMessages.reserve(MaxSenders);
}

void Reliable::SendReliable(int8_t targetIndex, std::span<const uint8_t> data, int retryCount, float retryDelay)
{
    if (data.size() > MaxPayloadSize)
        return Log::Error("[Network] [Reliable] Data length must be lees that 235 byes");

    ReliableMessage& message = messagePool.Peek();
    message.delayTime = 0;
    message.maxDelayTime = retryDelay;
    message.ack = NextAckNumber();
    message.retryCount = retryCount;
    message.targetIndex = targetIndex;
    clientInfo.WriteHeader(message.buffer, MessageType::Reliable).AppendSbyte(targetIndex).AppendByte(message.ack);
    message.buffer.AppendByte(static_cast<uint8_t>(data.size())).AppendBytes(data);

    // Between an acknowledgement and the next update nothing is in flight, yet older messages may still be waiting.
    const bool mustQueue = std::ranges::count(readyMessages, targetIndex, &ReliableMessage::targetIndex) > 0;
    if (!mustQueue && TryPutInFlight(&message))
        socket.Send(message.buffer.Written());
    else
        readyMessages.push_back(&message);
}

void Reliable::Update(float elapsedTime)
{
    for (ReliableMessage*& message : readyMessages)
        if (TryPutInFlight(message))
            message = nullptr;
    std::erase(readyMessages, nullptr);

    for (ReliableMessage* message : sendingMessages)
        if (message->Age(elapsedTime))
            Repeat(*message);
    ForgetFinished();
}

void Reliable::ReceivedReliable(Error error, int8_t sender, BufferReader& reader)
{
    if (error != Error::NoError)
        return onReceivedMessage(error, 0, reader, 0);
    if (static_cast<size_t>(sender) >= MaxSenders)
        return;

    const uint8_t ack = reader.ReadByte();
    SendRelied(sender, ack);
    if (std::exchange(acksCache[sender], ack) != ack)
        onReceivedMessage(Error::NoError, sender, reader, reader.ReadByte());
}

void Reliable::ReceivedRelied(Error error, int8_t sender, BufferReader& reader)
{
    if (error != Error::NoError)
        return onReceivedMessage(error, 0, reader, 0);

    const uint8_t ack = reader.ReadByte();
    for (ReliableMessage* message : sendingMessages)
        if (message->ack == ack && message->targetIndex == sender)
            message->Finish();
    ForgetFinished();
}

void Reliable::SendRelied(int8_t sender, uint8_t ack)
{
    socket.Send(clientInfo.WriteHeader(sendBuffer, MessageType::Relied).AppendSbyte(sender).AppendByte(ack).Written());
}

uint8_t Reliable::NextAckNumber()
{
    ackNumber = static_cast<uint8_t>(ackNumber % UINT8_MAX + 1);
    return ackNumber;
}

bool Reliable::TryPutInFlight(ReliableMessage* message)
{
    return Extension::AddUnique(sendingMessages, message, [&](const ReliableMessage* other) {
        return other->targetIndex == message->targetIndex;
    });
}

void Reliable::Repeat(ReliableMessage& message)
{
    if (message.retryCount-- > 0)
        socket.Send(message.buffer.Written());
    else
        message.Finish();
}

void Reliable::ForgetFinished()
{
    std::erase_if(sendingMessages, [](const ReliableMessage* message) { return !message->InUse(); });
}

} // namespace Halvik::Realtime::Internal
