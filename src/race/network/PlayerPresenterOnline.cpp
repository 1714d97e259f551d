/*
 * Keeps one car in step between the clients of a room. The local player's presenter runs the
 * normal behaviour first and then sends the outcome as a RacerEvent; on the other clients
 * OnNetworkEvent parses it and Apply replays it through the base class. Lateral position goes out
 * when it changes, at most once in three steering updates, and is repeated by Start while it stays
 * the same. Nitro messages and crashes carry the resulting tank, so that the copies agree with the
 * sender.
 */
#include "race/network/PlayerPresenterOnline.h"

#include "engine/physics/BoxCollider.h"
#include "race/car/RacerPresenter.h"
#include "race/network/PlayerTemplate.h"
#include "race/network/RacerEvent.h"
#include "race/racers/RacerCollisionContact.h"
#include "race/world/road/RoadPresenter.h"

using Halvik::Realtime::Radio;
using Code = PlayNetwork::EventCodes;

HALVIK_REGISTER(PlayerPresenterOnline)

namespace {

void Send(const RacerEvent& event)
{
    // One buffer serves all racers, so it must be reset before each event, and its content lasts
    // until the next call.
    static Halvik::Realtime::BufferWriter writer{256};
    event.WriteToBuffer(writer.Reset());
    PlayNetwork::Send(event.code, writer);
}

} // namespace

PlayerPresenterOnline& PlayerPresenterOnline::Create(Shared<NetPlayer> radioPlayer, Shared<RaceInfo::PlayerInfo> info)
{
    auto& presenter = InstantiatePlayerTemplate().AddComponent<PlayerPresenterOnline>();
    presenter.Setup(std::move(info), std::move(radioPlayer));
    return presenter;
}

void PlayerPresenterOnline::Setup(Shared<RaceInfo::PlayerInfo> playerInfo, Shared<NetPlayer> radioPlayer)
{
    // Stored before the base Setup, because Id, IsMine and IsInactive read through it.
    netPlayer = std::move(radioPlayer);
    PlayerPresenter::Setup(std::move(playerInfo));

    // Another player's crashes happen on that player's client, and arrive as events.
    racer->boxCollider->isTrigger = IsOther();
    if (IsMine()) {
        racer->bodyTransform->AddComponent<RacerCollisionContact>();
        AddRigidBody();
    }
}

int PlayerPresenterOnline::Id() const
{
    return netPlayer->Id();
}

bool PlayerPresenterOnline::IsInactive() const
{
    return !netPlayer->IsActive();
}

bool PlayerPresenterOnline::IsMine() const
{
    return netPlayer->IsMine();
}

void PlayerPresenterOnline::OnEnable()
{
    PlayerPresenter::OnEnable();
    Radio::OnReceived.Add(*this, [this](const Shared<NetPlayer>& sender, uint8_t code, std::span<const uint8_t> data) {
        OnNetworkEvent(*sender, code, data);
    });
}

void PlayerPresenterOnline::OnDisable()
{
    PlayerPresenter::OnDisable();
    Radio::OnReceived.Remove(*this);
}

/// A car that keeps its line has nothing new to tell, and one lost report, or one that came before the other clients
/// had made this car, would leave it drawn astray until it next steered. So its place goes out again now and then.
Task PlayerPresenterOnline::Start()
{
    if (IsOther())
        co_return;
    // Nothing is repeated before ReportMovement has sent a first position.
    co_await Until([this] { return lastXPosition != Unreported; });
    for (;;) {
        // Each Movement sent restarts this wait, so a car that is steering constantly causes no
        // extra repeats.
        co_await Until([this] { return Time::Unscaled() - reportedAt >= RepeatInterval; });
        SendMovement();
    }
}

void PlayerPresenterOnline::UpdateSteeringPosition(float speedTime, float deltaTime)
{
    if (IsOther())
        return FollowReportedLine(deltaTime);
    PlayerPresenter::UpdateSteeringPosition(speedTime, deltaTime);
    ReportMovement();
}

void PlayerPresenterOnline::ReportMovement()
{
    constexpr unsigned FramesPerReport = 3;
    // Calls 0, 3, 6 and so on compare the line; a change made in between is picked up by the next
    // of them. The counter stands first in the test, so it advances on each call.
    if (counter++ % FramesPerReport != 0 || Approximately(Line(), lastXPosition))
        return;
    SendMovement();
}

/// The nitro distance is the present one, also in a repeat: the other clients take it as it stands.
void PlayerPresenterOnline::SendMovement()
{
    lastXPosition = Line();
    reportedAt = Time::Unscaled();
    Send({.code = Code::Movement, .lateralPosition = Line(), .nitrousPosition = nitrousPosition});
}

/// For another player's racer, the steering value is the lateral position that was reported last.
void PlayerPresenterOnline::FollowReportedLine(float deltaTime)
{
    constexpr float Rate = 10;
    // At a step of 0.02 seconds a fifth of the gap is closed: from 0 towards 5 the car moves to 1,
    // then to 1.8. This smooths the jumps between reports.
    const float eased = Lerp(Line(), SteeringValue(), Rate * deltaTime);
    // A received position may be as large as RacerEvent lets through, far beyond the road, so the
    // drawn line is held to the road's width.
    SetLine(Clamp(eased, -RoadPresenter::Width(), RoadPresenter::Width()));
}

void PlayerPresenterOnline::Horn(bool play)
{
    // Holding the horn sends nothing more; an event goes out when its state changes.
    if (IsOther() || play == PlayingHorn())
        return;
    PlayerPresenter::Horn(play);
    Send({.code = Code::Horn, .isHornOn = play});
}

void PlayerPresenterOnline::OnCrashed(SceneObject* other)
{
    // The base call comes first, so that the tank sent is the one left after the crash.
    PlayerPresenter::OnCrashed(other);
    if (IsMine())
        Send({.code = Code::OnCrashed, .tank = info->nitrous});
}

void PlayerPresenterOnline::UseNitrous()
{
    if (IsOther() || !IsNitrousReady())
        return;
    PlayerPresenter::UseNitrous();
    Send({.code = Code::UseNitrous, .tank = info->nitrous});
}

void PlayerPresenterOnline::BoostNitrous()
{
    if (IsOther())
        return;
    PlayerPresenter::BoostNitrous();
    Send({.code = Code::BoostNitros, .tank = info->nitrous});
}

void PlayerPresenterOnline::SendChat(int index)
{
    if (IsOther())
        return;
    PlayerPresenter::SendChat(index);
    Send({.code = Code::SendChat, .chatIndex = index});
}

void PlayerPresenterOnline::OnNetworkEvent(const NetPlayer& radioPlayer, uint8_t eventCode,
                                           std::span<const uint8_t> data)
{
    // `racer` is tested first, because before Setup netPlayer is empty and IsMine and Id read
    // through it.
    if (!racer || IsMine() || radioPlayer.Id() != Id())
        return;
    if (const auto event = RacerEvent::Parse(eventCode, data))
        Apply(*event);
}

void PlayerPresenterOnline::Apply(const RacerEvent& event)
{
    // The base versions are called by name: this class's own Horn, UseNitrous, BoostNitrous and
    // SendChat return at once for another player's racer.
    switch (event.code) {
    case Code::Movement:
        SetSteeringValue(event.lateralPosition);
        nitrousPosition = event.nitrousPosition;
        break;
    case Code::OnCrashed:
        PlayerPresenter::OnCrashed(nullptr);
        // Set after the base call, so the sender's amount stands whatever the local crash did to
        // the tank.
        info->nitrous = event.tank;
        break;
    case Code::UseNitrous:
        // Set before the base call, so the nitro starts from the sender's amount.
        info->nitrous = event.tank;
        PlayerPresenter::UseNitrous();
        break;
    case Code::BoostNitros:
        // The reported tank already holds the boost.
        PlayerPresenter::BoostNitrous();
        info->nitrous = event.tank;
        break;
    case Code::Horn:
        PlayerPresenter::Horn(event.isHornOn);
        break;
    case Code::SendChat:
        PlayerPresenter::SendChat(event.chatIndex);
        break;
    default:
        break;
    }
}
