/*
 * Fills the table through which the stat rows and the upgrade screen treat the four stats alike:
 * each entry joins a level's getter and setter, the formula of the value and the price. Both users
 * pick entries by index, so the order must stay.
 */
#include "garage/showroom/RacerStat.h"

#include "data/racers/RacerFactory.h"

namespace {

// Applied before Value rounds down: a nitro of 1.52 becomes 60.8 and reads 60.
constexpr float NitroScale = 40;
constexpr float SteeringScale = 30;
constexpr float BodyScale = 100;

} // namespace

const std::array<RacerStat, 4> RacerStat::All{{
    {&RacerLevelData::Speed, &RacerLevelData::SetSpeed,
     [](const RacerConfig& car, int level) { return static_cast<float>(car.ComputeDisplaySpeed(level)); },
     &RacerConfig::UpgradeCostSpeed},
    {&RacerLevelData::Nitro, &RacerLevelData::SetNitro,
     [](const RacerConfig& car, int level) { return car.ComputeNitro(level) * NitroScale; },
     &RacerConfig::UpgradeCostNitro},
    {&RacerLevelData::Steering, &RacerLevelData::SetSteering,
     [](const RacerConfig& car, int level) { return car.ComputeSteering(level) * SteeringScale; },
     &RacerConfig::UpgradeCostSteering},
    {&RacerLevelData::Body, &RacerLevelData::SetBody,
     [](const RacerConfig& car, int level) { return car.ComputeBody(level) * BodyScale; },
     &RacerConfig::UpgradeCostBody},
}};

// Every car is measured at its own highest level, whatever the player owns. With a best of 200, a
// value of 150 gives 0.75.
float RacerStat::Share(const RacerConfig& config, int level) const
{
    float best = 0;
    for (const Ref<RacerConfig>& car : RacerFactory::Racer::All())
        best = std::max(best, exactValue(*car, car->MaxUpgradeLevel()));
    return InverseLerp(0, best, exactValue(config, level));
}
