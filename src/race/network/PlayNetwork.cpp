/*
 * Takes a race from the search for a room to its running clock, with one `session` as the state
 * behind the static calls. Connect sets a provisional start instant and brings up the link;
 * OnConnectedToMaster then joins or creates a room. A failed join comes back through OnError to
 * OnJoinFailed, which tries again, creates a room or gives up. Meanwhile OnReceived takes in the
 * other members' data and start instant, as far as the stage allows. The stage moves with Connect,
 * CloseEntries, FixStartTime and Disconnect, called in that order.
 */
#include "race/network/PlayNetwork.h"

#include "core/storage/Core.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "engine/scene/Scene.h"
#include "race/Participants.h"
#include "race/PlayerData.h"
#include "race/world/GameMap.h"

using Halvik::Realtime::BufferReader;
using Halvik::Realtime::MatchmakingParams;
using Halvik::Realtime::MatchmakingRanges;
using Halvik::Realtime::NetPlayer;
using Halvik::Realtime::Radio;

HALVIK_REGISTER(PlayNetwork)

namespace {

constexpr float LinkTimeout = 60;
constexpr float JoinRetryDelay = 1;
constexpr int PowerWindowStep = 250;
constexpr int WidestPowerWindow = 2000;

// The cast comes before the product, so the product is made in 64 bits. A negative argument would
// wrap to a huge value.
constexpr uint64_t Milliseconds(int seconds)
{
    return static_cast<uint64_t>(seconds) * 1000;
}

/// The longest wait that a room can be made with, lengthened by a full field of four.
constexpr uint64_t LongestLeadToStart = Milliseconds(UINT8_MAX + 4 * PlayNetwork::additionalWaitTime);

// How much the network may still change: Matching takes a room, participants and the start
// instant, Loading the start instant alone, Racing none of them.
enum class Stage { Idle, Matching, Loading, Racing };

/// Everything that lasts from one Connect to the next, behind the static `PlayNetwork` facade. `Connect` makes it
/// anew and `Disconnect` empties its room; nothing else outlives a race. Touched only on the main thread, where the
/// link's answers and the retries (tasks of `instance`, which is kept across scene loads) run.
struct Session {
    Stage stage = Stage::Idle;
    // Empty until a join is answered or a creation is requested; an offline race gets one in
    // Connect. While it is empty, OnReceived drops what comes in.
    std::optional<PlayNetwork::RoomProperties> room;
    /// In a league the half-width of the power window; among friends the retries left.
    int eloJoinIterator = 0;
    Action callbackConnect;
    Action callbackDisconnect;
    std::function<void(PlayNetwork::Error)> callbackError;

    // In milliseconds on the server's clock. New participants push it back until matchmaking
    // closes, and the timekeeper's word replaces it.
    uint64_t startTime = 0;
    /// When the room was entered, on the server's clock.
    uint64_t joinTime = 0;
    /// The first member who named a start instant. Nobody else may.
    Shared<NetPlayer> timekeeper;
} session;

Ref<PlayNetwork> instance;

void EnsureInstance()
{
    if (instance)
        return;
    SceneObject& object = SceneObject::Create("PlayNetwork");
    Scene::KeepAcrossLoads(object);
    instance = object.AddComponent<PlayNetwork>();
}

void StopRetries()
{
    if (instance)
        instance->StopAllTasks();
}

void RunOnce(Action& callback)
{
    // The callback is emptied before it runs, so one that calls Connect or Disconnect does not get
    // its new callback wiped afterwards, and a second call finds nothing to run.
    if (const Action taken = std::exchange(callback, nullptr))
        taken();
}

void Report(PlayNetwork::Error error)
{
    // A copy, because the usual answer is to disconnect, which clears it.
    if (const auto callback = session.callbackError)
        callback(error);
}

bool IsLookingForRoom()
{
    // Asked again at each step of the search, since a retry or a late failure can come after
    // matchmaking has closed or a room has been entered.
    return session.stage == Stage::Matching && !Radio::IsJoined();
}

MatchmakingParams RoomKeys()
{
    const int key = RaceInfo::friends.roomKey;
    if (RaceInfo::IsFriends())
        return {key, key, key, PlayNetwork::version};
    return {RaceInfo::leagues.racerPower, RaceInfo::leagues.racerGroup, 0, PlayNetwork::version};
}

MatchmakingRanges AcceptedKeys()
{
    const auto [a, b, c, d] = RoomKeys();
    // A league power of 1000 with a window of 250 accepts rooms keyed 750 to 1250; the other keys
    // must match exactly. Friends get no window, because there eloJoinIterator counts retries and
    // a neighbouring key is a different room.
    const int window = RaceInfo::IsFriends() ? 0 : session.eloJoinIterator;
    return {a - window, a + window, b, b, c, c, d, d};
}

void ReceivePlayerData(const Shared<NetPlayer>& sender, BufferReader& reader)
{
    if (session.stage != Stage::Matching)
        return;
    const Shared<PlayerData> data = PlayerData::ReadChecked(reader);
    if (!data)
        return;
    // Players send their data repeatedly, so just the first message from a sender adds a
    // participant and 5 seconds; later ones replace the data. Two newcomers move the start by 10
    // seconds.
    Shared<RaceInfo::PlayerInfo> participant = Participants::FindRemote(*sender);
    if (!participant) {
        participant = Participants::AddRemote(sender);
        session.startTime += Milliseconds(PlayNetwork::additionalWaitTime);
        // Asked after the newcomer is listed, so that it is counted and a bot gives up its place.
        if (Participants::IsOverfull()) {
            Log::Info("{} Max player exceed! Removing a bot!", instance->Name());
            Participants::RemoveFirstBot();
        }
    }
    participant->data = data;
}

bool IsPlausibleStart(uint64_t instant)
{
    // The first test also keeps the unsigned subtraction from wrapping. The limit is 255 + 4 * 5 =
    // 275 seconds after joining, so a start 300 seconds ahead is ignored.
    return instant >= session.joinTime && instant - session.joinTime <= LongestLeadToStart;
}

void ReceiveStartTime(const Shared<NetPlayer>& sender, BufferReader& reader)
{
    // The creator keeps its own instant. `room` is read without a test here, because OnReceived
    // has already made sure that there is one.
    const bool isWanted = !session.room->created && session.stage != Stage::Racing;
    const bool mayDecide = !session.timekeeper || session.timekeeper == sender;
    if (!isWanted || !mayDecide || reader.Remaining() < static_cast<int>(sizeof(uint64_t)))
        return;
    // An implausible instant is dropped before its sender becomes timekeeper, so it cannot shut
    // out a usable one from another member.
    if (const uint64_t instant = reader.ReadUlong(); IsPlausibleStart(instant)) {
        session.startTime = instant;
        session.timekeeper = sender;
    }
}

} // namespace

Halvik::Realtime::RoomPropertyBytes PlayNetwork::RoomProperties::Write()
{
    return {RaceInfo::specs.mapId, RaceInfo::specs.skyId, RaceInfo::specs.playDuration};
}

void PlayNetwork::RoomProperties::Read(std::span<const uint8_t> properties)
{
    // The bytes must be read in the order of Write. With 5 maps, a map byte of 9 becomes 4; a
    // duration of 0 becomes 1.
    BufferReader reader{properties};
    RaceInfo::specs.mapId = static_cast<uint8_t>(Clamp<int>(reader.ReadByte(), 0, GameMap::RaceMapCount() - 1));
    RaceInfo::specs.skyId = std::min<uint8_t>(reader.ReadByte(), RaceInfo::Specifications::SkyCount - 1);
    RaceInfo::specs.playDuration = std::max<uint8_t>(reader.ReadByte(), 1);
}

void PlayNetwork::Connect(Action onConnected, std::function<void(Error)> onError)
{
    // A retry still waiting from an earlier search would otherwise join on behalf of the new one.
    StopRetries();
    // Fields not named here fall back to their defaults, which clears the old room, timekeeper and
    // disconnect callback. A wait of 10 seconds puts the start 15 seconds ahead.
    session = {
        .stage = Stage::Matching,
        .callbackConnect = std::move(onConnected),
        .callbackError = std::move(onError),
        .startTime = Radio::ServerTimeMilliseconds() + Milliseconds(RaceInfo::specs.waitDuration + additionalWaitTime),
    };
    if (RaceInfo::IsOffline()) {
        // The callback runs before Connect returns, so an offline caller must be ready for it by
        // then.
        session.room = RoomProperties{.created = true};
        return RunOnce(session.callbackConnect);
    }

    EnsureInstance();
    Radio::SetConnectionTimeout(LinkTimeout);
    Radio::SetPlayerActiveTimeout(LinkTimeout);
    Radio::SetPlayerDestoryTimeout(LinkTimeout);
    const std::string& address = GlobalConfig::RemoteConfig().realtime.address;
    // The device id logs the player in, and datagrams travel in the clear.
    const std::string roomsId = Halvik::Core::ComputeMD5(Halvik::Core::DeviceId(), "rooms");
    // The offset is captured as it stood when the start was computed. The unsigned difference may
    // wrap and still come out right: from 500 to 200, the start moves 300 milliseconds back.
    Radio::Connect(address, roomsId, [guessedOffset = Radio::ClockOffset()] {
        // The start instant was set before the server had told its time.
        session.startTime += static_cast<uint64_t>(Radio::ClockOffset()) - static_cast<uint64_t>(guessedOffset);
        OnConnectedToMaster();
    });
}

void PlayNetwork::Disconnect(Action onDisconnected)
{
    StopRetries();
    session.stage = Stage::Idle;
    session.room.reset();
    // Cleared before the link goes down: OnError reports a disconnection as an error once
    // callbackDisconnect is empty, and a wanted one must not reach the player that way.
    session.callbackError = nullptr;
    session.callbackDisconnect = std::move(onDisconnected);
    Radio::Disconnect();
    // It runs now, and the link's own word of the disconnection that follows finds it gone: it runs once.
    RunOnce(session.callbackDisconnect);
}

void PlayNetwork::CloseEntries()
{
    // Late join answers and new player data are refused from here on, but the timekeeper can still
    // correct the start while the race loads.
    session.stage = Stage::Loading;
}

void PlayNetwork::FixStartTime()
{
    session.stage = Stage::Racing;
}

void PlayNetwork::Send(EventCodes code, const Halvik::Realtime::BufferWriter& data)
{
    // These three are repeated all the time, so a lost one needs no resending.
    const bool isRepeated =
        code == EventCodes::StartTime || code == EventCodes::PlayerData || code == EventCodes::Movement;
    Radio::Send(static_cast<uint8_t>(code), !isRepeated, data);
}

const std::optional<PlayNetwork::RoomProperties>& PlayNetwork::Room()
{
    return session.room;
}

bool PlayNetwork::IsJoined()
{
    return RaceInfo::IsOffline() || Radio::IsJoined();
}

int PlayNetwork::PlayersCount()
{
    return RaceInfo::IsOffline() ? 1 : Radio::PlayersCount();
}

uint64_t PlayNetwork::StartTimeMilliseconds()
{
    return session.startTime;
}

void PlayNetwork::SetStartTimeMilliseconds(uint64_t value)
{
    session.startTime = value;
}

float PlayNetwork::PlayTime()
{
    // The difference is taken unsigned and then read as signed: 3 seconds before the start it
    // gives -3, where the plain unsigned value would be enormous.
    return static_cast<float>(static_cast<int64_t>(Radio::ServerTimeMilliseconds() - session.startTime)) / 1000;
}

float PlayNetwork::WaitTime()
{
    // With the start 12 seconds ahead this gives 7; from the start on it stays at -5.
    return std::max(0.0f, -PlayTime()) - additionalWaitTime;
}

void PlayNetwork::OnEnable()
{
    Radio::OnError.Add(*this, OnError);
    Radio::OnReceived.Add(*this, OnReceived);
    Radio::OnPlayerConnected.Add(
        *this, [](const Shared<NetPlayer>& player) { Log::Info("New player connected with name {}", player->Name()); });
}

void PlayNetwork::OnDisable()
{
    Radio::OnError.Remove(*this);
    Radio::OnReceived.Remove(*this);
    Radio::OnPlayerConnected.Remove(*this);
}

void PlayNetwork::OnConnectedToMaster()
{
    // A room left over from before must be left first; this method is handed over as the follow-up
    // and then goes on to the search.
    if (Radio::IsJoined())
        return Radio::LeaveRoom(OnConnectedToMaster);
    session.eloJoinIterator = RaceInfo::IsFriends() ? RaceInfo::specs.waitDuration : PowerWindowStep;
    if (RaceInfo::IsFriends() && RaceInfo::friends.isOwner)
        CreateRoom();
    else if (RaceInfo::IsOnline())
        JoinRoom();
}

void PlayNetwork::JoinRoom()
{
    if (!IsLookingForRoom())
        return;
    Radio::JoinRoom(Profile::Name(), AcceptedKeys(), [](int16_t, int8_t, std::span<const uint8_t> properties) {
        // An answer that comes after the wait must not change the race that is already loading.
        if (session.stage != Stage::Matching)
            return;
        session.room = RoomProperties{.created = false};
        // Taken before the callback runs, since IsPlausibleStart measures the announced start from
        // this moment.
        session.joinTime = Radio::ServerTimeMilliseconds();
        RoomProperties::Read(properties);
        RunOnce(session.callbackConnect);
    });
}

void PlayNetwork::CreateRoom()
{
    if (!IsLookingForRoom())
        return;
    // Set with the request, not the answer, so start instants from others are refused from the
    // outset.
    session.room = RoomProperties{.created = true};
    Radio::CreateRoom(Profile::Name(), RaceInfo::specs.maxPlayers, RaceInfo::specs.waitDuration,
                      RoomProperties::Write(), RoomKeys(), [](int16_t, int8_t) { RunOnce(session.callbackConnect); });
}

void PlayNetwork::OnJoinFailed()
{
    if (!IsLookingForRoom())
        return;
    if (RaceInfo::IsFriends()) {
        // With a wait of 10 there is the first attempt and 10 retries, a second apart; the
        // eleventh failure is reported.
        if (session.eloJoinIterator-- <= 0)
            return Report(Error::JoinRoomFailed);
        // The task belongs to `instance`, so StopRetries can end it. JoinRoom checks the stage
        // once more after the pause.
        instance->StartTask([]() -> Task {
            co_await RealSeconds(JoinRetryDelay);
            JoinRoom();
        });
    } else if (session.eloJoinIterator >= WidestPowerWindow) {
        // Windows of 250, 500 and so on up to 2000 have failed, eight joins in all, so this client
        // opens a room for others to find.
        CreateRoom();
    } else {
        session.eloJoinIterator += PowerWindowStep;
        JoinRoom();
    }
}

void PlayNetwork::OnError(Halvik::Realtime::Error error)
{
    using LinkError = Halvik::Realtime::Error;
    // Connect leaves callbackDisconnect empty, so a link that drops during a race ends in the
    // error report below.
    if (error == LinkError::JoinFailed)
        OnJoinFailed();
    else if (error == LinkError::IsFull)
        Report(Error::CreateRoomFailed);
    else if (error == LinkError::Disconnected && session.callbackDisconnect)
        RunOnce(session.callbackDisconnect);
    else if (error == LinkError::Disconnected && RaceInfo::IsOnline())
        Report(Error::Disconnected);
}

void PlayNetwork::OnReceived(const Shared<NetPlayer>& sender, uint8_t code, std::span<const uint8_t> data)
{
    // Other codes fall through unhandled here; the racers listen to the same Radio event for
    // theirs.
    if (!session.room || sender->IsMine())
        return;
    BufferReader reader{data};
    if (EventCodes{code} == EventCodes::PlayerData)
        ReceivePlayerData(sender, reader);
    else if (EventCodes{code} == EventCodes::StartTime)
        ReceiveStartTime(sender, reader);
}
