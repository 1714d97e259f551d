/*
 * Drives a racer by what lies around it. Start measures the car and the road, then loops about
 * once a second over the help for a bot left behind and its horn and chat. FixedUpdate does the
 * driving: it refreshes the edge flags, looks ahead, sets the steering to -1, 0 or 1 and runs the
 * nitro timer. Traffic ahead is dealt with first, and a rival is avoided only when no traffic was
 * found.
 */
#include "race/racers/BotPresenter.h"

#include "core/helpers/CoreEx.h"
#include "data/config/GlobalConfig.h"
#include "data/racers/RacerFactory.h"
#include "race/car/RacerPresenter.h"
#include "race/modes/RaceLogic.h"
#include "race/racers/PlayerPresenter.h"
#include "race/racers/RacerTrafficCounter.h"
#include "race/traffic/TrafficCar.h"
#include "race/world/road/RoadPresenter.h"

HALVIK_REGISTER(BotPresenter)

namespace {

constexpr float Left = -1;
constexpr float Right = 1;

/// How far the player may pull away before the bot is helped.
float RushDistance(int power)
{
    // A power share of 0.5 gives 21.5, so a stronger bot has to fall further behind before it is
    // helped.
    return Lerp(8.0f, 35, PlayerPresenter::PowerShare(power));
}

} // namespace

bool BotPresenter::IsTimeValid()
{
    return RaceInfo::Stats::globalPlayTime > 5;
}

Task BotPresenter::Start()
{
    chatCount = Random::Shared().Int(1, 3);
    player = GetComponent<PlayerPresenter>();
    nosDelayTimer = RaceInfo::logic->GetBotNitrosDelay(1, 5);
    MeasureRoad();
    WidenNearMisses();
    co_await Seconds(1);

    PlayerData& data = *player->Info().data;
    const Ref<RacerConfig> config = RacerFactory::Racer::GetConfigOrStandIn(data.RacerId);
    data.RacerSteering = config->ComputeSteering(config->MaxUpgradeLevel());
    for (;;) {
        KeepUpWithPlayer();
        co_await Seconds(1);
        HumanFake();
    }
}

void BotPresenter::MeasureRoad()
{
    halfSize = player->Racer()->Size() * 0.5f;
    // For a road width of 6 and a car 2 wide the edge is 4. The left flag is then set below -4 and
    // cleared only above -3, which keeps the car from flickering between two decisions at the
    // edge.
    const float edge = RoadPresenter::Width() - 2 * halfSize.x;
    leftRoadBound = {.enter = -edge, .exit = -edge + halfSize.x};
    rightRoadBound = {.enter = edge, .exit = edge - halfSize.x};
}

void BotPresenter::WidenNearMisses()
{
    // An inactive counter is accepted as well, so that the car does not get a second one.
    auto* counter = GetComponentInChildren<RacerTrafficCounter>(Search::IncludeInactive);
    if (!counter)
        counter = &player->Racer()->Owner().AddComponent<RacerTrafficCounter>();
    counter->ScaleDistances(RaceInfo::logic->BotNitrosTrafficFactor);
}

void BotPresenter::KeepUpWithPlayer()
{
    RaceInfo::PlayerInfo& info = player->Info();
    // The gap is negative while the bot leads, so only one that lies behind gets its tank set.
    if (RaceInfo::Player->position - info.position > RushDistance(info.data->RacerPower))
        info.nitrous = RaceInfo::logic->BotNitrosRush;
}

void BotPresenter::FixedUpdate()
{
    if (!IsTimeValid())
        return;
    // Both flags must be current before ChooseSteering reads them.
    leftRoadBound.UpdateLeft(player->Line());
    rightRoadBound.UpdateRight(player->Line());
    player->SetSteeringValue(ChooseSteering());
    UpdateNitro();
}

float BotPresenter::ChooseSteering() const
{
    const Config::Models::Bots& bots = GlobalConfig::Race().bots;
    // The faster the car, the further it looks: a base of 10 and a factor of 0.5 give 30 at a
    // speed of 40.
    const float rayLength = bots.rayDistance + bots.raySpeedFactor * player->Info().speed.z;
    int carId = 0;
    float offset = 0;
    const float distance =
        TrafficCar::ForwardCast(player->Info().position, player->Line(), halfSize, rayLength, 0, carId, offset);
    return distance >= 0 ? AvoidTraffic(distance, carId, offset) : AvoidRival(rayLength);
}

float BotPresenter::AvoidTraffic(float distance, int carId, float offset) const
{
    constexpr float Margin = 5;
    // Looks 5 beyond the car ahead, so that a side with another car just past it does not pass for
    // free. The car ahead itself is excepted.
    const bool isLeftBlocked = IsSideBlocked(Left, distance + Margin, carId, offset);
    const bool isRightBlocked = IsSideBlocked(Right, distance + Margin, carId, offset);
    // The free side is taken unless the racer is already at that edge, where it turns back towards
    // the road.
    if (isRightBlocked && !isLeftBlocked)
        return leftRoadBound.isIn ? Right : Left;
    if (isLeftBlocked && !isRightBlocked)
        return rightRoadBound.isIn ? Left : Right;
    if (leftRoadBound.isIn || rightRoadBound.isIn)
        return leftRoadBound.isIn ? Right : Left;
    return offset <= 0 ? Right : Left;
}

float BotPresenter::AvoidRival(float rayLength) const
{
    constexpr float RivalDistance = 4;
    const int away = PlayerPresenter::FrontCast(*player, RivalDistance);
    float offset = 0;
    // Zero means no rival in front. Traffic on either side is enough to keep the racer straight,
    // since swerving could run into it.
    if (away == 0 || IsSideBlocked(Left, rayLength, 0, offset) || IsSideBlocked(Right, rayLength, 0, offset))
        return 0;
    return leftRoadBound.isIn ? Right : rightRoadBound.isIn ? Left : static_cast<float>(away);
}

bool BotPresenter::IsSideBlocked(float side, float distance, int exceptionId, float& offset) const
{
    // The distance cannot tell: for a car that is alongside it is negative too.
    int carId = 0;
    // The line is shifted by one full car width: a car 2 wide at 1 tests -1 on its left and 3 on
    // its right.
    TrafficCar::ForwardCast(player->Info().position, player->Line() + side * 2 * halfSize.x, halfSize, distance,
                            exceptionId, carId, offset);
    return carId != 0;
}

void BotPresenter::UpdateNitro()
{
    // The timer stands still while the tank is not full, and goes on from where it was.
    if (!player->IsNitrosFull())
        return;
    nosDelayTimer -= Time::FixedDelta;
    if (nosDelayTimer > 0)
        return;
    nosDelayTimer = RaceInfo::logic->GetBotNitrosDelay(0, 2);
    // Set before lighting, so the burn starts from the race logic's value and not from the full
    // tank.
    player->Info().nitrous = RaceInfo::logic->BotNitrosFactor;
    player->UseNitrous();
}

void BotPresenter::HumanFake()
{
    constexpr int ChatChance = 4;
    // The player's own car gets this component after the finish, and must not honk or chat on the
    // player's behalf.
    if (!RaceInfo::IsLeagues() || player->Info().isPlayer)
        return;
    if (RaceInfo::Stats::GameFinished()) {
        if (chatCount > 0 && Random::Shared().Percent() <= ChatChance)
            Chat();
    } else if (Random::Shared().Percent() <= hornChance) {
        // Each honk lowers the chance of the next, so a bot grows quieter during the race.
        --hornChance;
        // Started on its own, so that the loop in Start does not wait for the horn to end.
        StartTask(Horn());
    }
}

void BotPresenter::Chat()
{
    std::vector<int> phrases;
    // The rank goes in plus one: rank 0 is matched as position 1.
    for (const Config::Models::Chat& chat : GlobalConfig::Chats())
        if (chat.IsPositionMatch(player->Info().rank + 1))
            phrases.push_back(chat.Index());
    if (phrases.empty())
        return;
    player->SendChat(CoreEx::RandomOne(phrases));
    // Reached only when a phrase was sent; a rank without a fitting phrase uses up nothing.
    --chatCount;
}

Task BotPresenter::Horn()
{
    player->Horn(true);
    co_await Seconds(Random::Shared().Float(0.5f, 1));
    player->Horn(false);
}
