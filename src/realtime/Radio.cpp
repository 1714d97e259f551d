/*
 * Runs the game's link to a room server on top of one process-wide state object. Connect starts
 * the messenger and logs in; from then on PollFrame drives the messenger every frame, and
 * KeepAlive once a second ages the members, sends a sign of life and reports a lost link. Entering
 * a room starts a handshake by name: the newcomer repeats Checkin, those who hear it answer with
 * Welcome, and both sides fill their rosters. Game events are passed on only from senders that
 * have a slot. Disconnect empties the roster at once and stops the messenger a second later.
 */
#include "realtime/Radio.h"

#include "engine/base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "realtime/Roster.h"
#include "realtime/transport/Messenger.h"

namespace Halvik::Realtime {
namespace {

constexpr float KeepAlivePeriod = 1;
constexpr float LogoutRetryDelay = 0.1f;
constexpr float LogoutSeconds = 1;
// Names are sent unreliably, so they are repeated: 20 sends 0.2 s apart cover about 4 seconds.
constexpr int HandshakeSends = 20;
constexpr float HandshakePeriod = 0.2f;
constexpr int NameBufferSize = 128;

/// The one link to the room server, behind the static `Radio` facade. It lives for the process and is never made anew:
/// a stop (a second after `Disconnect`) ends the socket, counts up `generation` and clears the login's flags, while the
/// time-outs and the clock's offset carry over to the next `Connect`. Touched only on the main thread: the socket is
/// polled there, once a frame, by `instance`.
struct Link {
    Ref<Radio> instance;
    Internal::Messenger messenger;
    Internal::Roster roster;
    BufferWriter sendBuffer{MaxDatagramSize};
    Action onConnected;

    /// Changes at every stop, so that a wait begun for one link leaves the next alone.
    unsigned generation = 0;
    // True from the sending of a login to its answer, so that a second one is not sent meanwhile.
    bool logingin = false;
    /// From `Disconnect` to the stop. Nothing that arrives then may fill a slot: it would be blocked in the next room.
    bool disconnecting = false;

    // Starts true, so a first ping answer without the master flag raises OnMasterChanged.
    bool isMaster = true;
    uint64_t ping = 0;
    uint64_t deltaTime = 0; ///< The server's clock minus the local one; it wraps when negative.
    uint64_t serverTimeMilliseconds = 0;
    double aliveTime = -10;

    float connectionTimeout = 15;
    float playerActiveTimeout = 5;
    float playerDestoryTimeout = 30;
} state;

uint64_t LocalTime()
{
    return static_cast<uint64_t>(Time::UtcMilliseconds());
}

bool ErrorExist(Error error)
{
    if (error != Error::NoError)
        Radio::OnError(error);
    return error != Error::NoError;
}

/// Whether an answer came without an error, and to a game that still wants it.
bool Accept(Error error)
{
    // The error is tested first, so it is reported even while the link is disconnecting.
    return !ErrorExist(error) && !state.disconnecting;
}

void TakeOwnSlot(std::string playerName)
{
    // Checked again here because the game's callback has run since the answer was accepted, and it
    // may have called Disconnect. Without a room index there is no slot to take.
    if (!state.disconnecting && Radio::PlayerId() >= 0)
        state.roster.AddPlayer(Radio::PlayerId(), std::move(playerName));
}

void Login()
{
    // The exchange sets the flag while testing it, but a stopped messenger returns first and
    // leaves it untouched.
    if (state.messenger.Stopped() || std::exchange(state.logingin, true))
        return;
    state.messenger.Login([](Error error) {
        state.logingin = false;
        if (ErrorExist(error))
            return;
        state.aliveTime = Time::SinceStartup();
        TakeOwnSlot(Radio::Player()->Name());
    });
}

void OnPingAnswered(Error error, uint64_t pingTime)
{
    if (ErrorExist(error))
        return;
    // Unsigned arithmetic carries a server clock that is behind: server 1000 and local 1500 give
    // 2^64 - 500, and adding that to a later local 1600 wraps round to 1100.
    state.deltaTime = state.messenger.serverTime - LocalTime();
    state.serverTimeMilliseconds = state.messenger.serverTime;
    state.aliveTime = Time::SinceStartup();
    state.ping = pingTime;

    const bool isMaster = (static_cast<uint8_t>(state.messenger.flag) & static_cast<uint8_t>(Flag::Master)) != 0;
    // The new value is stored before the event, so listeners that ask IsMaster get the current
    // answer.
    if (std::exchange(state.isMaster, isMaster) != isMaster)
        Radio::OnMasterChanged();
    // Taken out before it runs, so later ping answers do not call it again.
    if (const Action callback = std::exchange(state.onConnected, nullptr))
        callback();
}

Task StopAfterLogout(unsigned generation)
{
    co_await RealSeconds(LogoutSeconds);
    // Two calls of Disconnect within a second start two waits. The first one stops the link and
    // raises the generation; the second then finds a different number and spares a link started in
    // between.
    if (generation != state.generation)
        co_return;
    state.messenger.Stop();
    ++state.generation;
    state.logingin = false;
    state.disconnecting = false;
    state.ping = 0;
}

Task RepeatMyName(uint8_t eventCode, int8_t otherId, int count, unsigned generation)
{
    BufferWriter writer(NameBufferSize);
    for (int sent = 0; sent < count && generation == state.generation; ++sent) {
        // The name is read afresh in every round, so a change reaches the remaining sends.
        writer.Reset().AppendString(Radio::Player()->Name(), NameBufferSize - 1);
        Radio::Send(eventCode, false, writer, otherId < 0 ? Target::Other : Target::Player, otherId);
        co_await RealSeconds(HandshakePeriod);
    }
}

void SendReliable(Target target, int8_t otherId)
{
    if (target == Target::Player)
        return state.messenger.SendReliable(otherId, state.sendBuffer);
    // A reliable message goes to one index at a time, so a group is spelled out from the filled
    // slots. Members whose handshake has not arrived yet get nothing.
    for (int8_t index = 0; index < MaxRoomSlots; ++index)
        if (const auto player = state.roster.At(index); player && (target == Target::All || player->IsOther()))
            state.messenger.SendReliable(index, state.sendBuffer);
}

std::string WithoutControlCharacters(std::string_view text)
{
    std::string kept;
    // Drops 0x00 to 0x1F and 0x7F to 0x9F: a line feed (0x0A) goes, while an accented e (0xE9)
    // stays.
    while (!text.empty())
        if (const char32_t character = Text::TakeCharacter(text);
            character >= 0x20 && (character < 0x7F || character > 0x9F))
            Text::AppendCharacter(kept, character);
    return kept;
}

void ReceiveHandshake(EventCode code, int8_t sender, std::span<const uint8_t> data)
{
    // The first byte is the name's length and must leave room for itself: a name of 5 bytes needs
    // at least 6 bytes of data. The emptiness test comes first because front() needs an element.
    const bool holdsName = !data.empty() && data.front() < data.size();
    // Repeats end here once the slot is filled, so a series of Checkins sets off one series of
    // Welcomes.
    if (state.roster.At(sender) || !holdsName)
        return;
    state.roster.AddPlayer(sender, WithoutControlCharacters(BufferReader(data).ReadString()));
    // A Welcome needs no answer, as it is itself the reply to a Checkin that carried this side's
    // name.
    if (code == EventCode::Checkin)
        Radio::SendContinuousMyName(static_cast<uint8_t>(EventCode::Welcome), sender, HandshakeSends);
}

void OnReceivedMessage(Error error, int8_t sender, BufferReader& reader, uint8_t size)
{
    // The index check protects the roster, whose At() throws for an index outside its slots.
    if (!Radio::IsConnected() || state.disconnecting || ErrorExist(error) || !IsRoomIndex(sender))
        return;
    const auto code = static_cast<EventCode>(reader.ReadByte());
    // The size includes the event code that was just read.
    const auto data = reader.ReadSpan(size - 1);
    if (code == EventCode::Checkin || code == EventCode::Welcome)
        return ReceiveHandshake(code, sender, data);

    // Without a slot the event is dropped. The local pointer keeps the player alive even if a
    // listener causes its removal, and Alive does no more than refresh the time stamp.
    if (const auto player = state.roster.At(sender)) {
        player->Stamptime();
        if (code != EventCode::Alive)
            Radio::OnReceived(player, static_cast<uint8_t>(code), data);
    }
}

} // namespace

HALVIK_REGISTER(Radio)

void Radio::CreateInstance()
{
    SceneObject& object = SceneObject::Create("Radio");
    Scene::KeepAcrossLoads(object);
    state.instance = object.AddComponent<Radio>();
}

void Radio::Connect(std::string_view serverAddress, std::string_view deviceId, Action onConnectedToServer)
{
    if (state.messenger.Started())
        return;
    state.onConnected = std::move(onConnectedToServer);

    const auto endpoint = UdpEndpoint::Parse(serverAddress);
    if (!endpoint)
        Log::Error("[Network] \"{}\" is not an IP address and a port", serverAddress);
    const std::span device(reinterpret_cast<const uint8_t*>(deviceId.data()), deviceId.size());
    // A malformed address and a failed start end in the same error.
    if (endpoint && state.messenger.TryStart(device, *endpoint, OnReceivedMessage))
        Login();
    else
        OnError(Error::Disconnected);
}

void Radio::Disconnect(const Action& callback)
{
    if (state.messenger.Started()) {
        // Set before anything else, because RemoveAll raises events whose listeners may call back
        // into the link.
        state.disconnecting = true;
        state.onConnected = nullptr;
        // A short delay leaves time for several logout attempts before the stop one second later.
        state.messenger.requestRetryDelay = LogoutRetryDelay;
        state.messenger.Logout({});
        state.instance->StartTask(StopAfterLogout(state.generation));
        state.roster.RemoveAll();
    }
    if (callback)
        callback();
}

void Radio::CreateRoom(std::string playerName, uint8_t capacity, uint8_t joinTimeout,
                       std::span<const uint8_t> properties, const MatchmakingParams& matchmaking, RoomCreated callback)
{
    auto onAnswer = [playerName = std::move(playerName), callback = std::move(callback)](
                        Error error, int16_t room, int8_t index, const RoomPropertyBytes&) {
        if (!Accept(error))
            return;
        // The game learns its room and index before OnPlayerConnected is raised for the own
        // player.
        if (callback)
            callback(room, index);
        TakeOwnSlot(playerName);
    };
    state.messenger.CreateRoom(capacity, joinTimeout, properties, matchmaking, std::move(onAnswer));
}

void Radio::JoinRoom(std::string playerName, const MatchmakingRanges& matchmaking, RoomJoined onJoined)
{
    if (IsJoined())
        return;
    auto onAnswer = [playerName = std::move(playerName), onJoined = std::move(onJoined)](
                        Error error, int16_t room, int8_t index, const RoomPropertyBytes& properties) {
        if (!Accept(error))
            return;
        if (onJoined)
            onJoined(room, index, properties);
        TakeOwnSlot(playerName);
        SendContinuousMyName(static_cast<uint8_t>(EventCode::Checkin), NoIndex, HandshakeSends);
    };
    state.messenger.JoinRoom(matchmaking, std::move(onAnswer));
}

void Radio::LeaveRoom(Action callback)
{
    if (!IsJoined())
        return;
    state.messenger.LeaveRoom([callback = std::move(callback)](Error error) {
        if (Accept(error) && callback)
            callback();
    });
}

void Radio::Send(uint8_t eventCode, bool reliable, const BufferWriter& data, Target target, int8_t otherId)
{
    if (!IsConnected())
        return;
    state.sendBuffer.Reset().AppendByte(eventCode).AppendBytes(data.Written());
    if (reliable)
        SendReliable(target, otherId);
    else
        state.messenger.SendUnreliable(target, state.sendBuffer, otherId);
}

void Radio::SendContinuousMyName(uint8_t eventCode, int8_t otherId, int count)
{
    state.instance->StartTask(RepeatMyName(eventCode, otherId, count, state.generation));
}

void Radio::PollFrame()
{
    // Renewed before the messenger runs, so that handlers called from it read this frame's server
    // time.
    state.serverTimeMilliseconds = LocalTime() + state.deltaTime;
    state.messenger.Update(Time::UnscaledDelta());
}

Task Radio::KeepAliveLoop()
{
    for (;;) {
        KeepAlive();
        co_await RealSeconds(KeepAlivePeriod);
    }
}

void Radio::KeepAlive()
{
    // Ageing comes before the token check, so silent members are removed even while not logged in.
    state.roster.Age(state.playerActiveTimeout, state.playerDestoryTimeout);
    if (Token() == 0)
        return;

    // In a room the two kinds alternate, so members hear an Alive and the server gets a ping every
    // two seconds each. Outside a room the counter rests and a ping goes out every second.
    if (IsJoined() && taskOrder++ % 2 == 0)
        Send(static_cast<uint8_t>(EventCode::Alive), false, BufferWriter(0), Target::Other);
    else
        state.messenger.SendPing(OnPingAnswered);

    // Reports the change from connected to lost, so a lasting loss raises one error and not one a
    // second.
    const bool wasConnected = std::exchange(connectionState, IsConnected());
    if (wasConnected && !connectionState)
        OnError(Error::Disconnected);
}

float Radio::ConnectionTimeout()
{
    return state.connectionTimeout;
}

void Radio::SetConnectionTimeout(float seconds)
{
    state.connectionTimeout = seconds;
}

float Radio::PlayerActiveTimeout()
{
    return state.playerActiveTimeout;
}

void Radio::SetPlayerActiveTimeout(float seconds)
{
    state.playerActiveTimeout = seconds;
}

float Radio::PlayerDestoryTimeout()
{
    return state.playerDestoryTimeout;
}

void Radio::SetPlayerDestoryTimeout(float seconds)
{
    state.playerDestoryTimeout = seconds;
}

bool Radio::IsConnected()
{
    // Needs both a login and a recent answer. With the default of 15, an answer 14.9 seconds old
    // still counts and one 15 seconds old does not.
    return Token() != 0 && DeathTime() < state.connectionTimeout;
}

bool Radio::IsMaster()
{
    return state.isMaster;
}

float Radio::DeathTime()
{
    return static_cast<float>(Time::SinceStartup() - state.aliveTime);
}

uint64_t Radio::Ping()
{
    return state.ping;
}

uint64_t Radio::ServerTimeMilliseconds()
{
    return state.serverTimeMilliseconds;
}

int64_t Radio::ClockOffset()
{
    // The cast undoes the wrap: 2^64 - 500 becomes -500.
    return static_cast<int64_t>(state.deltaTime);
}

const Shared<NetPlayer>& Radio::Player()
{
    return state.roster.MyPlayer();
}

int Radio::PlayersCount()
{
    return state.roster.Count();
}

int8_t Radio::PlayerId()
{
    return state.messenger.Index();
}

int16_t Radio::RoomId()
{
    return state.messenger.Room();
}

uint32_t Radio::Token()
{
    return state.messenger.Token();
}

} // namespace Halvik::Realtime
