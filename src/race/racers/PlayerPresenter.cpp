/*
 * Moves the racers along the road and across it, frame by frame, and keeps the list of enabled
 * ones that the static methods walk. Setup has to run first, since it fills `info` and `racer`,
 * which nearly everything else reads. SetReadyToRace then lines the field up, and UpdateAll and
 * LateUpdateAll drive each frame. Within a frame the distance is worked out before the steering,
 * because grip depends on the forward speed just measured. News for the car's parts, such as the
 * horn or the nitro, goes out through TellParts.
 */
#include "race/racers/PlayerPresenter.h"

#include "core/helpers/CoreEx.h"
#include "core/helpers/SceneObjectEx.h"
#include "data/config/GlobalConfig.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "race/ChatLogic.h"
#include "race/PlayerData.h"
#include "race/car/RacerModels.h"
#include "race/car/RacerPresenter.h"
#include "race/car/RacerSkidSmoke.h"
#include "race/hud/UiPlayingBoard.h"
#include "race/racers/RacerTrafficCounter.h"
#include "race/world/road/RoadPresenter.h"

namespace {

/// The rate at which measured speeds are smoothed.
constexpr float SpeedEasing = 5;
/// A car reaches its full sideways speed, or loses it, in one over this many seconds.
constexpr float SteeringResponse = 3;

} // namespace

void PlayerPresenter::UpdateAll(float speedTime, float deltaTime)
{
    // A frame without time is skipped whole, so timers, tank and speeds stand still in it.
    if (deltaTime > 0)
        for (PlayerPresenter* presenter : all)
            presenter->PlayingUpdate(speedTime, deltaTime);
}

void PlayerPresenter::LateUpdateAll()
{
    const Ref<Camera> camera = Camera::Main();
    for (PlayerPresenter* presenter : all) {
        presenter->PlayingLateUpdate();
        if (camera && presenter->racer)
            presenter->racer->SeeThroughFrom(camera->Owner().Position());
    }
}

void PlayerPresenter::StartAll()
{
    for (const PlayerPresenter* presenter : all)
        presenter->TellParts("StartAll presenter", [&](IRacerPart& part) { part.StartEngine(*presenter->info); });
}

void PlayerPresenter::SetReadyToRace()
{
    // Width() is measured from the middle of the road to its edge. With four racers and a width of
    // 6 the step is 3 and the lines are -6, -3, 0 and 3. The steering steps in ReadyToRace then
    // pull the outermost car in by half its own width.
    std::ranges::stable_sort(all, std::greater{}, &PlayerPresenter::Id);
    const float step = 2 * RoadPresenter::Width() / static_cast<float>(all.size());
    for (std::size_t index = 0; index < all.size(); ++index)
        all[index]->ReadyToRace(0, step * static_cast<float>(index) - RoadPresenter::Width());
}

float PlayerPresenter::FindMaxGameSpeed()
{
    // Bots do not count, so in a field without people -1 is what the config is asked for.
    int group = -1;
    for (const PlayerPresenter* presenter : all)
        if (!presenter->info->isBot)
            group = std::max(group, presenter->racer->GroupId());
    return GlobalConfig::Race().GetGroupMaxSpeed(group);
}

int PlayerPresenter::FrontCast(const PlayerPresenter& checker, float maxDistance)
{
    constexpr float CarWidth = 1.7f;
    for (const PlayerPresenter* other : all) {
        const float aside = other->line - checker.line;
        if (other != &checker && std::abs(other->info->position - checker.info->position) <= maxDistance &&
            std::abs(aside) < CarWidth)
            return aside <= 0 ? 1 : -1;
    }
    return 0;
}

void PlayerPresenter::OnEnable()
{
    all.push_back(this);
}

void PlayerPresenter::OnDisable()
{
    std::erase(all, this);
    UiPlayingBoard::RemovePlayer(info);
}

void PlayerPresenter::Setup(Shared<RaceInfo::PlayerInfo> playerInfo)
{
    info = std::move(playerInfo);
    info->presenter = this;

    racer = RacerFactory::Racer::Create(info->data->RacerId, &Owner());
    racer->Setup().SetupCustom(info->data->RacerCustom).SetupCameras().SetLights(RaceInfo::specs.nightMode);
    // Now rather than at the start, so that the opponents' shaders are compiled with the rest.
    racer->SetTransparent(!info->isPlayer);
    racer->autoSteeringWheel = true;
    racer->autoWheelRotation = true;
    racer->Owner().AddComponent<RacerSkidSmoke>().Setup(*racer);

    if (info->isPlayer)
        SetupAsPlayer();
    else
        Destroy(Owner().Child(0));
    SceneObjectEx::SetTag(this, info->isPlayer ? "Player" : "Opponent", true);
    TellParts("Setup name", [this](IRacerPart& part) { part.SetPlateText(info->data->Name); });
    UiPlayingBoard::AddPlayer(info);
}

/// The template's first child holds what only the player needs, and is placed for a car of the reference size.
void PlayerPresenter::SetupAsPlayer()
{
    constexpr float ReferenceHeight = 1.279f;
    constexpr float ReferenceLength = 3.4f;
    racer->Owner().AddComponent<RacerTrafficCounter>();
    racer->Owner().AddComponent<AudioListener>();
    const Vec3 size = racer->Size();
    TransformEx::ScaleLocalPosition(Owner().Child(0), 1, size.y / ReferenceHeight,
                                    0.5f + size.z / ReferenceLength * 0.4f);
}

RigidBody& PlayerPresenter::AddRigidBody()
{
    RigidBody& body = racer->bodyTransform->AddComponent<RigidBody>();
    body.mass = 20;
    body.freezeRotation = true;
    return body;
}

void PlayerPresenter::ReadyToRace(float offsetPosition, float steerPosition)
{
    currentNitorusPosition = offsetPosition;
    SetLine(steerPosition);
    Log::Info("Ready to race {} {} {}", info->data->Name, offsetPosition, steerPosition);
    // A step of no time puts the car at its distance but leaves the measured speeds alone, since
    // dividing by zero is guarded against.
    UpdateForwardPosition(0, 0);
    // Another client hears only of every third steering step.
    for (int step = 0; step < 5; ++step)
        UpdateSteeringPosition(0, 0);
}

void PlayerPresenter::PlayingUpdate(float speedTime, float deltaTime)
{
    crashTimer -= deltaTime;
    UpdateForwardPosition(speedTime, deltaTime);
    UpdateSteeringPosition(speedTime, deltaTime);
    racer->UpdateInRace(info->speed.z, info->speed.x);
    info->engineTorque = Lerp(info->engineTorque, racer->EngineTorque(), SpeedEasing * deltaTime);
}

void PlayerPresenter::PlayingLateUpdate()
{
    // -1 means that no near miss filled the tank. What OnTrafficPassed writes here lasts until the
    // next late update, so readers must look before it.
    info->nitrousOfDodging = -1;
}

float PlayerPresenter::UpdateForwardPosition(float speedTime, float deltaTime)
{
    UpdateTank(deltaTime);
    // Only a part of the gap closes in each step: with 10 metres just lost in a crash, a step of
    // 0.02 seconds takes back 0.2 of them.
    currentNitorusPosition = Lerp(currentNitorusPosition, nitrousPosition, deltaTime);
    // The racer's own share grows with the race. With a shared speed of 40 and a RacerMaxSpeed of
    // 4, halfway through it runs at 42 metres a second.
    basePosition += (RaceInfo::Stats::globalSpeed + info->data->RacerMaxSpeed * speedTime) * deltaTime;

    const float position = currentNitorusPosition + basePosition;
    // The speed is measured from the distance covered, so it includes what nitro wins and crashes
    // lose. It must be read before `info->position` is overwritten.
    if (deltaTime > 0)
        info->speed.z = Lerp(info->speed.z, (position - info->position) / deltaTime, SpeedEasing * deltaTime);
    info->position = position;
    PlaceOnRoad(deltaTime);
    return position;
}

void PlayerPresenter::PlaceOnRoad(float deltaTime)
{
    constexpr float TurnEasing = 10;
    Vec3 point;
    Vec3 forward;
    RoadPresenter::GetTransform(info->position, point, forward);
    // Has to come before SetPosition, as it compares the new point with the old one.
    if (deltaTime > 0)
        worldSpeed = Lerp(worldSpeed, (point - Owner().Position()) / deltaTime, SpeedEasing * deltaTime);
    Owner().SetPosition(point);
    Owner().SetForward(Lerp(Owner().Forward(), forward, TurnEasing * deltaTime));
}

void PlayerPresenter::UpdateSteeringPosition(float, float deltaTime)
{
    constexpr float FullGripSpeed = 30;
    const float steering = info->data->RacerSteering;
    info->stats.totalViraj += std::abs(steeringValue) * deltaTime;
    // Below FullGripSpeed the car steers in proportion to its speed, and at a standstill not at
    // all. With a steering stat of 6, hard right at 15 metres a second aims for 3 metres a second
    // sideways.
    const float target = steeringValue * Clamp01(info->speed.z / FullGripSpeed) * steering;
    info->speed.x = MoveTowards(info->speed.x, target, steering * SteeringResponse * deltaTime);

    const float limit = RoadPresenter::Width() - racer->Size().x * 0.5f;
    const float x = racer->Owner().LocalPosition().x + info->speed.x * deltaTime;
    // At the edge the sideways speed is dropped, so that the car can leave it at once and
    // RestingLine does not point beyond it.
    if (std::abs(x) > limit)
        info->speed.x = 0;
    SetLine(Clamp(x, -limit, limit));
}

float PlayerPresenter::RestingLine() const
{
    const float braking = info->data->RacerSteering * SteeringResponse;
    // The stopping distance is speed squared over twice the braking, with the sign of the speed
    // kept. A steering stat of 6 brakes at 18, so a car sliding at -6 comes to rest 1 metre
    // further left. A stat of zero would divide by zero, hence the check.
    return braking > 0 ? line + info->speed.x * std::abs(info->speed.x) / (2 * braking) : line;
}

void PlayerPresenter::SetLine(float value)
{
    // `line` and the car's local x must stay equal: rivals and the traffic counter read the first,
    // the steering reads the second.
    line = value;
    const Vec3 place = racer->Owner().LocalPosition();
    racer->Owner().SetLocalPosition({value, place.y, place.z});
}

void PlayerPresenter::Horn(bool play)
{
    // Repeats are dropped, so the parts hear only of changes.
    if (!racer || play == playingHorn)
        return;
    playingHorn = play;
    TellParts("Horn name", [play](IRacerPart& part) { part.HornAudio(play); });
}

void PlayerPresenter::SendChat(int index)
{
    ChatLogic::Add(info->data->Name, index);
}

void PlayerPresenter::TellParts(std::string_view context, const std::function<void(IRacerPart&)>& message) const
{
    // Reads `racer` unchecked, so callers must run after Setup or test it themselves.
    CoreEx::ForEachSafe(
        racer->parts, [&](const Ref<IRacerPart>& part) { message(*part); },
        fmt::format("PlayerPresenter.{}:{}", context, racer->Name()));
}
