/*
 * Watches for traffic that the racer draws level with and tells PlayerPresenter::OnTrafficPassed
 * once the car is behind. Each physics step goes through four slots: an empty one takes a car from
 * FindAlongside, a filled one is reported and freed when its car is passed. `lastDistance` is
 * updated after all the slots, as they share the same stretch of road.
 */
#include "race/racers/RacerTrafficCounter.h"

#include "data/config/GlobalConfig.h"
#include "race/car/RacerPresenter.h"
#include "race/racers/PlayerPresenter.h"
#include "race/traffic/TrafficCar.h"

HALVIK_REGISTER(RacerTrafficCounter)

namespace {

/// How far ahead or behind a car still counts as alongside.
constexpr float Reach = 2;

} // namespace

void RacerTrafficCounter::ScaleDistances(float factor)
{
    minSizeDistance *= factor;
    maxSizeDistance *= factor;
}

void RacerTrafficCounter::OnCreate()
{
    minSizeDistance = GlobalConfig::Race().nosTrafficMinDistance;
    maxSizeDistance = GlobalConfig::Race().nosTrafficMaxDistance;
}

Task RacerTrafficCounter::Start()
{
    player = GetComponentInParent<PlayerPresenter>();
    width = player->Racer()->Size().x * 0.5f;
    lastDistance = player->Info().position;
    return {};
}

void RacerTrafficCounter::FixedUpdate()
{
    const Vec3 position{player->Line(), 0, player->Info().position};
    for (std::size_t index = 0; index < trafficCar.size(); ++index)
        CountTrafficCar(position, index);
    lastDistance = position.z;
}

void RacerTrafficCounter::CountTrafficCar(Vec3 position, std::size_t index)
{
    Ref<TrafficCar>& car = trafficCar[index];
    if (!car) {
        car = FindAlongside(position.z);
        // Remembered on being found, so that a car is not taken again once its slot is free.
        if (car)
            trafficCounted.Add(*car);
    }
    if (car && position.z > car->ForwardPosition() + Reach) {
        const float aside = car->Line() - position.x;
        player->OnTrafficPassed(*this, aside < 0, std::abs(aside) - width - car->HalfSize().x);
        car = nullptr;
    }
}

/// Looks along the whole way since the last step, which at a low frame rate is longer than a car.
TrafficCar* RacerTrafficCounter::FindAlongside(float distance) const
{
    // A racer that went from 100 to 110 still finds a car at 105, since 103 <= 110 and 100 <= 107,
    // and reports it in the same step.
    for (TrafficCar* car : TrafficCar::All())
        if (car->CanMove() && car->ForwardPosition() - Reach <= distance &&
            lastDistance <= car->ForwardPosition() + Reach && !trafficCounted.Contains(*car) &&
            std::ranges::find(trafficCar, car, &Ref<TrafficCar>::Get) == trafficCar.end())
            return car;
    return nullptr;
}
