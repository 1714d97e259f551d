#include "driver/RacingLine.h"

#include "data/config/GlobalConfig.h"
#include "race/PlayerData.h"
#include "race/car/RacerPresenter.h"
#include "race/racers/PlayerPresenter.h"
#include "race/traffic/TrafficCar.h"
#include "race/world/road/RoadPresenter.h"

#include <array>

namespace {

/// Seconds that the driver looks ahead, and the step in which it follows a line.
constexpr float Horizon = 1.5f;
constexpr float StepSeconds = 1.0f / 60;
constexpr int Lines = 40;
/// The keys are let go within this of the line, as RaceDriver does.
constexpr float Tolerance = 0.15f;
/// The least free space beside a car that the driver accepts; the bodies touch at about half of it.
constexpr float Safety = 0.55f;
/// Frames before a key reaches the racer: the race reads the steering after it has moved the cars.
constexpr int Delay = 2;
// As the racer's lateral model has them.
constexpr float FullGripSpeed = 30;
constexpr float SteeringResponse = 3;

struct Coming {
    /// Metres ahead of the player, centre to centre.
    float ahead;
    float line;
    /// Half the lengths, and half the widths, of both cars together.
    float reach;
    float width;
};

std::vector<Coming> ComingTraffic(float closing, Vec3 carSize)
{
    std::vector<Coming> cars;
    for (const TrafficCar* traffic : TrafficCar::All()) {
        const float ahead = traffic->ForwardPosition() - RaceInfo::Player->position;
        const float reach = traffic->HalfSize().z + carSize.z / 2;
        if (traffic->CanMove() && ahead > -reach && ahead < closing * Horizon + reach)
            cars.push_back({ahead, traffic->Line(), reach, traffic->HalfSize().x + carSize.x / 2});
    }
    return cars;
}

/// The car across the road as the keys move it.
struct Sideways {
    float line;
    float speed;
    float steer;
    float grip;
    float braking;

    static Sideways OfPlayer()
    {
        const PlayerPresenter& car = *RaceInfo::Player->presenter;
        const float steering = car.Info().data->RacerSteering;
        return {car.Line(), car.Info().speed.x, car.SteeringValue(),
                Clamp01(car.Info().speed.z / FullGripSpeed) * steering, steering * SteeringResponse};
    }

    void Advance(float seconds)
    {
        const float limit = RoadPresenter::Width() - RaceInfo::Player->presenter->Racer()->Size().x / 2;
        speed = MoveTowards(speed, steer * grip, braking * seconds);
        line = Clamp(line + speed * seconds, -limit, limit);
    }

    /// Where the car would stop if the keys were let go now: the steering that is on its way still acts for Delay
    /// frames.
    float Resting() const
    {
        Sideways coasting = *this;
        for (int frame = 0; frame < Delay; ++frame)
            coasting.Advance(StepSeconds);
        const float stopping = braking > 0 ? coasting.speed * std::abs(coasting.speed) / (2 * braking) : 0;
        return coasting.line + stopping;
    }

    /// The keys for that line: -1 left, 1 right, 0 none.
    float SteerFor(float target) const
    {
        const float way = target - Resting();
        return way < -Tolerance ? -1.0f : way > Tolerance ? 1.0f : 0.0f;
    }
};

/// What steering for a line would bring.
struct Passing {
    /// The least free space beside any coming car, or infinity when it passes none.
    float least = std::numeric_limits<float>::infinity();
    /// Seconds until the car first comes closer than Safety to one, or Horizon when it never does.
    float touching = Horizon;
};

Passing Follow(float target, const std::vector<Coming>& cars, float closing)
{
    Sideways car = Sideways::OfPlayer();
    // The keys of this frame reach the racer only after Delay frames.
    std::array<float, Delay> pending;
    pending.fill(car.steer);
    Passing passing;
    int frame = 0;
    for (float time = 0; time < Horizon; time += StepSeconds, ++frame) {
        const float steer = car.SteerFor(target);
        car.steer = pending[frame % Delay];
        pending[frame % Delay] = steer;
        car.Advance(StepSeconds);
        for (const Coming& coming : cars)
            if (std::abs(coming.ahead - closing * time) < coming.reach) {
                const float gap = std::abs(car.line - coming.line) - coming.width;
                passing.least = std::min(passing.least, gap);
                if (gap < Safety)
                    passing.touching = std::min(passing.touching, time);
            }
    }
    return passing;
}

} // namespace

float RacingLine::Steer(float wantedGap)
{
    if (RaceInfo::Stats::globalPlayTime < chosenAt)
        target.reset();
    chosenAt = RaceInfo::Stats::globalPlayTime;
    const PlayerPresenter& car = *RaceInfo::Player->presenter;
    const float trafficSpeed =
        GlobalConfig::Race().traffics.carsSpeed * InverseLerp(25, 45, RaceInfo::Stats::globalSpeed);
    const float closing = std::max(1.0f, car.Info().speed.z - trafficSpeed);
    const std::vector<Coming> cars = ComingTraffic(closing, car.Racer()->Size());

    // A line that comes too close costs far more than any other, and the sooner the more, since a car further on may
    // be passed by another line chosen later. Among the safe ones, the one that shaves the traffic and moves least.
    const auto costOf = [&](float line) {
        const Passing passing = Follow(line, cars, closing);
        if (passing.touching < Horizon)
            return 1000 * (2 - passing.touching / Horizon) + 300 * (Safety - passing.least);
        const float spare = std::isinf(passing.least) ? 0 : std::max(0.0f, passing.least - wantedGap);
        // Holding to the line chosen before keeps it from swinging between two that are nearly as good.
        return 2 * std::min(spare, 2.0f) + 0.1f * std::abs(line - car.Line()) +
               0.3f * std::abs(line - target.value_or(line));
    };
    const float limit = RoadPresenter::Width() - car.Racer()->Size().x / 2;
    // Lines across the road, and those that pass each coming car at the wanted gap.
    std::vector<float> lines;
    for (int index = 0; index <= Lines; ++index)
        lines.push_back(limit * (2.0f * static_cast<float>(index) / Lines - 1));
    for (const Coming& coming : cars)
        for (const float side : {-1.0f, 1.0f})
            lines.push_back(Clamp(coming.line + side * (coming.width + wantedGap), -limit, limit));
    float best = target.value_or(car.Line());
    float bestCost = costOf(best);
    for (const float line : lines) {
        const float cost = costOf(line);
        if (cost < bestCost) {
            best = line;
            bestCost = cost;
        }
    }
    target = best;
    return Sideways::OfPlayer().SteerFor(best);
}
