#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "realtime/EventCode.h"
#include "realtime/NetPlayer.h"
#include "realtime/Target.h"
#include "realtime/wire/BufferReader.h"
#include "realtime/wire/BufferWriter.h"
#include "realtime/wire/Matchmaking.h"
#include "realtime/wire/Protocol.h"

namespace Halvik::Realtime {

/// The realtime link as the game sees it: the connection to the room server, its clock, the members of the room and
/// the events that they exchange. Everything is static; the one component only lends the link its frames and timers.
///
/// Main thread only. Nothing blocks, and an operation called in the wrong state does nothing. Failures are raised
/// through `OnError`, and the operation's callback then does not run. Callbacks may be empty; they and the listeners
/// may call any operation.
class Radio final : public Component {
public:
    using RoomCreated = std::function<void(int16_t roomId, int8_t playerId)>;
    using RoomJoined = std::function<void(int16_t roomId, int8_t playerId, std::span<const uint8_t> properties)>;

    static inline Event<Error> OnError;
    static inline Event<> OnMasterChanged;
    /// Also raised for the own player.
    static inline Event<const Shared<NetPlayer>&> OnPlayerConnected;
    static inline Event<const Shared<NetPlayer>&> OnPlayerRemoved;
    /// The sender, the event code and the event's data, which is valid during the call only.
    static inline Event<const Shared<NetPlayer>&, uint8_t, std::span<const uint8_t>> OnReceived;

    /// Makes the persistent object "Radio". Call it once, before the first scene loads.
    static void CreateInstance();

    /// `serverAddress` is "192.0.2.7:4000", `deviceId` 32 bytes. The callback runs once the server clock is known.
    /// Ignored while the link is started, which it still is for one second after `Disconnect`.
    static void Connect(std::string_view serverAddress, std::string_view deviceId, Action onConnectedToServer);
    /// Empties the room and calls back at once; the link spends one more second logging out.
    static void Disconnect(const Action& callback = {});

    /// `properties` must be 32 bytes and `joinTimeout`, the seconds for which others may join, not 0.
    static void CreateRoom(std::string playerName, uint8_t capacity, uint8_t joinTimeout,
                           std::span<const uint8_t> properties, const MatchmakingParams& matchmaking,
                           RoomCreated callback);
    static void JoinRoom(std::string playerName, const MatchmakingRanges& matchmaking, RoomJoined onJoined);
    /// The players keep their slots.
    static void LeaveRoom(Action callback);

    /// Sends the written bytes of `data`, at most 234. `otherId` is the room index for `Target::Player`.
    static void Send(uint8_t eventCode, bool reliable, const BufferWriter& data, Target target = Target::Other,
                     int8_t otherId = NoIndex);
    /// Sends the own name `count` times, 0.2 s apart: to one member, or to all others when `otherId` is negative.
    static void SendContinuousMyName(uint8_t eventCode, int8_t otherId, int count);

    /// Seconds of silence after which the link counts as lost.
    static float ConnectionTimeout();
    static void SetConnectionTimeout(float seconds);
    /// Seconds of silence after which a member is not `IsActive`.
    static float PlayerActiveTimeout();
    static void SetPlayerActiveTimeout(float seconds);
    /// Seconds of silence after which a member is removed.
    static float PlayerDestoryTimeout();
    static void SetPlayerDestoryTimeout(float seconds);

    static bool IsConnected();
    static bool IsJoined() { return RoomId() >= 0; }
    static bool IsMaster();
    /// Seconds since the server last answered a login or a ping.
    static float DeathTime();
    /// The last round trip in milliseconds.
    static uint64_t Ping();
    /// Unix milliseconds on the server's clock, as of this frame; the local clock until a server has answered.
    static uint64_t ServerTimeMilliseconds();
    /// How many milliseconds the server's clock is ahead of the local one.
    static int64_t ClockOffset();

    /// The own player: one object for the life of the program.
    static const Shared<NetPlayer>& Player();
    /// The own player included.
    static int PlayersCount();
    static int8_t PlayerId();
    static int16_t RoomId();
    static uint32_t Token();

private:
    Task Start() override { return KeepAliveLoop(); }
    void Update() override { PollFrame(); }

    Task KeepAliveLoop();
    void KeepAlive();
    static void PollFrame();

    bool connectionState = false;
    unsigned taskOrder = 0;
};

} // namespace Halvik::Realtime
