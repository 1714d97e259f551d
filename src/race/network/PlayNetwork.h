#pragma once

#include "realtime/Radio.h"

#include <optional>

/// The race's side of the realtime link: it finds or creates the room, agrees on the start instant, keeps the race
/// clock and lists the participants who announce themselves. An offline race gets a pretended room at once, so the
/// same screens run every mode.
///
/// Everything is static and for the main thread. The one component, which the first online Connect makes, lends its
/// lifetime to the listeners and the retries.
class PlayNetwork final : public Component {
public:
    /// The names are shown to the player.
    enum class Error {
        FailedToConnect,
        ConnectionFail,
        Disconnected,
        CreateRoomFailed,
        CustomAuthenticationFailed,
        JoinRoomFailed
    };

    /// docs/race-messages.md gives the data of each.
    enum class EventCodes : uint8_t {
        StartTime = 1,
        PlayerData = 3,
        Movement = 4,
        OnCrashed = 7,
        UseNitrous = 8,
        BoostNitros = 9,
        Horn = 10,
        SendChat = 11
    };

    struct RoomProperties {
        /// The map, sky and duration of RaceInfo::specs, as the server stores them with a room.
        static Halvik::Realtime::RoomPropertyBytes Write();
        /// Takes them over, held to what this build can race.
        static void Read(std::span<const uint8_t> properties);

        /// This client made the room, and so decides the start instant.
        bool created = false;
    };

    /// Only clients of one version meet.
    static constexpr int version = 85;
    /// Seconds from the end of matchmaking to the start, for loading; each new player buys the others as much again.
    static constexpr int additionalWaitTime = 5;

    /// Sets the start instant and looks for a room. `onConnected` runs once, when there is one.
    static void Connect(Action onConnected, std::function<void(Error)> onError);
    /// Ends all errors and retries. `onDisconnected` runs at once, and again should the link report its own end.
    static void Disconnect(Action onDisconnected = {});

    /// The field is complete: from now on no room is entered and no participant is added or changed.
    static void CloseEntries();
    /// The race is on: from now on nobody else can move its clock.
    static void FixStartTime();

    /// To every other member. Without a link nothing happens.
    static void Send(EventCodes code, const Halvik::Realtime::BufferWriter& data);

    static const std::optional<RoomProperties>& Room();
    static bool IsJoined();
    static int PlayersCount();

    /// On the server's clock.
    static uint64_t StartTimeMilliseconds();
    static void SetStartTimeMilliseconds(uint64_t value);
    /// Seconds since the start instant; negative before it.
    static float PlayTime();
    /// Seconds of matchmaking left. It passes 0 `additionalWaitTime` before the start, and stops falling at the start.
    static float WaitTime();

private:
    void OnEnable() override;
    void OnDisable() override;

    static void OnConnectedToMaster();
    static void JoinRoom();
    static void CreateRoom();
    static void OnJoinFailed();
    static void OnError(Halvik::Realtime::Error error);
    static void OnReceived(const Shared<Halvik::Realtime::NetPlayer>& sender, uint8_t code,
                           std::span<const uint8_t> data);
};
