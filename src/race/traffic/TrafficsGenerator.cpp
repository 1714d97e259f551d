/*
 * Divides the road into slots of equal length and checks ten times a second which one the player
 * is in. Start fixes that length once the top speed is known, so CheckAndGenerate relies on it
 * having got that far. On a change of slot, GenerateSlot makes its draws between StableRandom's
 * Begin and End, and only then does Create turn them into cars.
 */
#include "race/traffic/TrafficsGenerator.h"

#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "race/RaceInfo.h"
#include "race/StableRandom.h"
#include "race/traffic/TrafficCar.h"
#include "race/world/road/RoadPresenter.h"

HALVIK_REGISTER(TrafficsGenerator)

namespace {

const Config::Models::Traffics& Tuning()
{
    return GlobalConfig::Race().traffics;
}

/// Seconds at the race's top speed that each slot is longer than the base distance.
float DistanceRatio()
{
    constexpr float UsualRatio = 0.9f;
    const float ratio = GlobalConfig::RemoteConfig().abTest.trafficsDistanceRatio.FloatValue();
    return ratio > 0 ? ratio : UsualRatio;
}

/// From -1 to 1.
float DrawJitter()
{
    return static_cast<float>(StableRandom::Get(-100, 100)) / 100;
}

} // namespace

int TrafficsGenerator::CurrPosition()
{
    return RoundToInt(RaceInfo::Player->position);
}

void TrafficsGenerator::OnEnable()
{
    GlobalFactory::TrafficCars::CreatePool();
}

void TrafficsGenerator::OnDisable()
{
    GlobalFactory::TrafficCars::ReleasePool();
}

Task TrafficsGenerator::Start()
{
    constexpr float TutorialSpacing = 1.5f;
    // A top speed of 0 means that the specs are not ready, and the slots would come out too short.
    co_await Until([] { return RaceInfo::specs.maxForwardSpeed > 0; });
    baseDistance = Tuning().baseDistance * (RaceInfo::IsTutorial() ? TutorialSpacing : 1);
    // With a base of 12.5, a ratio of 0.9 and a top speed of 45, a slot is 53 long. The minimum of
    // 1 keeps the divisions by it valid.
    maxDistance = std::max(1, RoundToInt(baseDistance + DistanceRatio() * RaceInfo::specs.maxForwardSpeed));
    // The slot that the player starts in counts as done, so the first cars come with the next one.
    lastseed = CurrPosition() / maxDistance;
    for (;;) {
        CheckAndGenerate(CurrPosition());
        co_await Seconds(0.1f);
    }
}

void TrafficsGenerator::CheckAndGenerate(int currentPosition)
{
    const int slot = currentPosition / maxDistance;
    if (std::exchange(lastseed, slot) != slot)
        GenerateSlot(slot);
}

/// The order of the draws is part of what clients agree on.
void TrafficsGenerator::GenerateSlot(int slot)
{
    constexpr float JitterOfPair = 0.35f;
    StableRandom::Begin(slot);
    Spawn first{.templateIndex = StableRandom::Get(0, 1000)};
    // Drawn even when no second car follows, so that the later draws keep their place in the
    // sequence.
    Spawn second{.templateIndex = StableRandom::Get(0, 1000)};
    const bool isDouble = StableRandom::Get(0, 100) < Tuning().doubleCarChance;
    // Both cars of a pair get this same sideways shift, cut to 0.35 of a single car's.
    const float jitter = DrawJitter() * Tuning().positionVariance * (isDouble ? JitterOfPair : 1);
    first.lead = DrawJitter() * Tuning().distanceVariance;
    first.lane = GetNewLine();
    if (isDouble) {
        second.lead = DrawJitter() * Tuning().distanceVariance * baseDistance * 0.5f;
        second.lane = GetNewLine();
    }
    StableRandom::End();

    Create(first, jitter);
    if (isDouble)
        Create(second, jitter);
}

int TrafficsGenerator::GetNewLine()
{
    const int previous = lastline;
    // `lastline` starts at 5, outside the range, so the very first draw is accepted.
    while (lastline == previous)
        lastline = StableRandom::Get(-2, 2);
    return lastline;
}

void TrafficsGenerator::Create(const Spawn& spawn, float jitter)
{
    const float width = RoadPresenter::Width();
    // With a width of 4 and a factor of 0.4, lane -2 lies at -3.2, and a jitter of -1 is stopped
    // at -4. The offset is added after this limit.
    const float line = Clamp(jitter + width * Tuning().roadWidthFactor * static_cast<float>(spawn.lane), -width, width);
    const float distance = RaceInfo::Player->position + Tuning().startDistance + spawn.lead;
    GlobalFactory::TrafficCars::Create(count++, spawn.templateIndex, line + trafficOffset, distance, &Owner(), reverse);
}
