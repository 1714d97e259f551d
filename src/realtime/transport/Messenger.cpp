#include "realtime/transport/Messenger.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Halvik::Realtime::Internal {
namespace {

constexpr std::string_view Tag = "[Network] [Messenger]";
constexpr int ReliableRetryCount = 40;
constexpr float ReliableRetryDelay = 0.05f;

template <class Callback, class... Arguments>
void Call(const Callback& callback, const Arguments&... arguments)
{
    if (callback)
        callback(arguments...);
}

uint64_t ClientTime()
{
    return static_cast<uint64_t>(Time::UtcMilliseconds());
}

} // namespace

bool Messenger::TryStart(std::span<const uint8_t> deviceBytes, const UdpEndpoint& serverAddress,
                         MessageHandler onReceivedMessage)
{
    if (Started()) {
        Log::Warning("[Network] Already started!");
        return false;
    }
    if (deviceBytes.size() != DeviceId{}.size()) {
        Log::Error("[Network] Start: Device id must be 32 bytes");
        return false;
    }
    auto opened = std::make_shared<Transmitter>(clientInfo, serverAddress, std::move(onReceivedMessage));
    if (!opened->TryStart())
        return false;
    transmitter = std::move(opened);
    std::ranges::copy(deviceBytes, clientInfo.device.emplace(DeviceId{}).begin());
    return true;
}

void Messenger::Stop()
{
    if (Stopped())
        return;
    clientInfo = {};
    std::exchange(transmitter, nullptr)->Dispose();
}

void Messenger::Update(float elapsedTime)
{
    // The copy keeps the transmitter alive under a callback that stops the link.
    if (const auto running = transmitter)
        running->Update(elapsedTime);
}

void Messenger::Login(ErrorCallback callback)
{
    if (IsTransmitterNotStarted())
        return;
    if (Loggedin())
        return Call(callback, Error::NoError);
    AppendChecksum(BeginDatagram(sendBuffer, MessageType::Login).AppendBytes(*clientInfo.device));
    Log::Info("{} Login device[{}]", Tag, clientInfo.device->size());
    Request(MessageType::Login, [this, callback = std::move(callback)](Error error, BufferReader& answer) {
        Call(callback, error == Error::NoError ? ReadLogin(answer) : error);
    });
}

void Messenger::Logout(std::function<void()> callback)
{
    if (!CanSend())
        return;
    AppendChecksum(clientInfo.WriteHeader(sendBuffer, MessageType::Logout));
    Request(MessageType::Logout, [callback = std::move(callback)](Error, BufferReader&) { Call(callback); });
}

void Messenger::SendPing(PingCallback callback)
{
    if (!CanSend())
        return;
    clientInfo.WriteHeader(sendBuffer, MessageType::Ping).AppendUlong(ClientTime());
    Request(MessageType::Ping, [this, callback = std::move(callback)](Error error, BufferReader& answer) {
        Call(callback, error, error == Error::NoError ? ReadPing(answer) : 0);
    });
}

void Messenger::CreateRoom(uint8_t capacity, uint8_t joinTimeout, std::span<const uint8_t> properties,
                           const MatchmakingParams& matchmaking, RoomCallback callback)
{
    if (!CanSend())
        return;
    RoomPropertyBytes ownProperties;
    if (properties.size() != ownProperties.size())
        return Log::Error("{} CreateRoom: Length of property must be 32 bytes!", Tag);
    if (joinTimeout == 0)
        return Log::Error("{} CreateRoom: Join timeout can't be zero!", Tag);

    std::ranges::copy(properties, ownProperties.begin());
    clientInfo.WriteShortHeader(sendBuffer, MessageType::CreateRoom).AppendByte(capacity).AppendByte(joinTimeout);
    matchmaking.WriteToBuffer(sendBuffer.AppendBytes(properties));
    Log::Info("{} CreateRoom Id:{} Capacity:{} JoinTimeout:{} Matchmaking:{}", Tag, Id(), capacity, joinTimeout,
              matchmaking.ToString());
    RequestRoom(MessageType::CreateRoom, ownProperties, std::move(callback));
}

void Messenger::JoinRoom(const MatchmakingRanges& matchmaking, RoomCallback callback)
{
    if (!CanSend())
        return;
    matchmaking.WriteToBuffer(clientInfo.WriteShortHeader(sendBuffer, MessageType::Join));
    Log::Info("{} JoinRoom Id:{} Matchmaking:{}", Tag, Id(), matchmaking.ToString());
    RequestRoom(MessageType::Join, {}, std::move(callback));
}

void Messenger::LeaveRoom(ErrorCallback callback)
{
    if (!CanSend())
        return;
    clientInfo.WriteHeader(sendBuffer, MessageType::Leave);
    Log::Info("{} LeaveRoom Id:{} Room:{} Index:{}", Tag, Id(), Room(), Index());
    Request(MessageType::Leave, [this, callback = std::move(callback)](Error error, BufferReader&) {
        clientInfo.room = NoRoom;
        clientInfo.index = NoIndex;
        Log::Info("{} Left the room Id:{} Room:{} Index:{}", Tag, Id(), Room(), Index());
        Call(callback, error);
    });
}

void Messenger::SendUnreliable(Target target, const BufferWriter& data, int8_t targetId)
{
    if (CanSend())
        transmitter->SendMessageUnreliable(target, data.Written(), targetId);
}

void Messenger::SendReliable(int8_t targetId, const BufferWriter& data)
{
    if (CanSend())
        transmitter->SendMessageReliable(targetId, data.Written(), ReliableRetryCount, ReliableRetryDelay);
}

bool Messenger::IsTransmitterNotStarted() const
{
    if (!transmitter)
        Log::Info("{} Is not started!", Tag);
    return !transmitter;
}

void Messenger::Request(MessageType type, AnswerHandler onAnswer)
{
    transmitter->SendRequestToServer(type, sendBuffer.Written(), requestRetryDelay, requestTimeout,
                                     std::move(onAnswer));
}

void Messenger::RequestRoom(MessageType type, const RoomPropertyBytes& ownProperties, RoomCallback callback)
{
    Request(type, [this, type, ownProperties, callback = std::move(callback)](Error error, BufferReader& answer) {
        if (error == Error::NoError)
            error = ReadSeat(answer);
        if (error != Error::NoError)
            return Call(callback, error, NoRoom, NoIndex, RoomPropertyBytes{});

        RoomPropertyBytes properties = ownProperties;
        if (type == MessageType::Join)
            answer.ReadBytes(properties);
        Log::Info("{} Entered a room Id:{} Room:{} Index:{} Properties:{}", Tag, Id(), Room(), Index(),
                  fmt::to_string(fmt::join(properties, "|")));
        Call(callback, error, Room(), Index(), properties);
    });
}

Error Messenger::ReadLogin(BufferReader& answer)
{
    const ClientInfo given{clientInfo.device, answer.ReadUint(), answer.ReadShort(), answer.ReadShort(),
                           answer.ReadSbyte()};
    if (!ReadChecksum(answer) || (given.index != NoIndex && !IsRoomIndex(given.index)))
        return Error::Invalid;
    clientInfo = given;
    Log::Info("{} Logged in Id:{} Room:{} Index:{}", Tag, Id(), Room(), Index());
    return Error::NoError;
}

Error Messenger::ReadSeat(BufferReader& answer)
{
    const int16_t room = answer.ReadShort();
    const int8_t index = answer.ReadSbyte();
    if (!IsRoomIndex(index))
        return Error::Invalid;
    clientInfo.room = room;
    clientInfo.index = index;
    flag = static_cast<Flag>(answer.ReadByte());
    return Error::NoError;
}

uint64_t Messenger::ReadPing(BufferReader& answer)
{
    const uint64_t sentAt = answer.ReadUlong();
    serverTime = answer.ReadUlong();
    flag = static_cast<Flag>(answer.ReadByte());
    return ClientTime() - sentAt;
}

} // namespace Halvik::Realtime::Internal
