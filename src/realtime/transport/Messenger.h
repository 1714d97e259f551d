#pragma once

#include "realtime/transport/Transmitter.h"
#include "realtime/wire/Matchmaking.h"

namespace Halvik::Realtime::Internal {

/// The link's identity and its requests to the room server. Every operation returns at once; its callback, which may
/// be empty, runs in a later `Update` with the answer, or with `Disconnected` when the time runs out. An operation
/// that needs a started link or a token and has none does nothing and never calls back. Main thread only.
class Messenger {
public:
    using ErrorCallback = std::function<void(Error)>;
    using PingCallback = std::function<void(Error, uint64_t pingTime)>;
    /// With an error, room and index are -1 and the properties are zero.
    using RoomCallback = std::function<void(Error, int16_t room, int8_t index, const RoomPropertyBytes& properties)>;

    Messenger() = default;
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    bool TryStart(std::span<const uint8_t> deviceBytes, const UdpEndpoint& serverAddress,
                  MessageHandler onReceivedMessage);
    /// Sends nothing, and drops pending requests without calling them back. It may be called from a callback.
    void Stop();
    void Update(float elapsedTime);

    void Login(ErrorCallback callback);
    void Logout(std::function<void()> callback);
    void SendPing(PingCallback callback);
    void CreateRoom(uint8_t capacity, uint8_t joinTimeout, std::span<const uint8_t> properties,
                    const MatchmakingParams& matchmaking, RoomCallback callback);
    void JoinRoom(const MatchmakingRanges& matchmaking, RoomCallback callback);
    void LeaveRoom(ErrorCallback callback);

    void SendUnreliable(Target target, const BufferWriter& data, int8_t targetId);
    void SendReliable(int8_t targetId, const BufferWriter& data);

    bool Started() const { return clientInfo.device.has_value(); }
    bool Stopped() const { return !Started(); }
    bool Loggedin() const { return Token() != 0; }
    uint32_t Token() const { return clientInfo.token; }
    int16_t Id() const { return clientInfo.id; }
    int16_t Room() const { return clientInfo.room; }
    int8_t Index() const { return clientInfo.index; }

    float requestTimeout = 5;       ///< Seconds that a request lives without an answer.
    float requestRetryDelay = 0.2f; ///< Seconds between two sends of a request.
    Flag flag = Flag::Nothing;      ///< Of the last ping, create or join answer.
    uint64_t serverTime = 0;        ///< Milliseconds, of the last ping answer.

private:
    bool IsTransmitterNotStarted() const;
    bool CanSend() const { return !IsTransmitterNotStarted() && Loggedin(); }
    /// Sends what `sendBuffer` holds.
    void Request(MessageType type, AnswerHandler onAnswer);
    void RequestRoom(MessageType type, const RoomPropertyBytes& ownProperties, RoomCallback callback);
    Error ReadLogin(BufferReader& answer);
    Error ReadSeat(BufferReader& answer);
    uint64_t ReadPing(BufferReader& answer);

    ClientInfo clientInfo;
    std::shared_ptr<Transmitter> transmitter;
    BufferWriter sendBuffer{256};
};

} // namespace Halvik::Realtime::Internal
