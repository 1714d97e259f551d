/*
 * Chooses a car for a bot by its power, and builds a profile for a given car with upgrades and a
 * random look. Both SelectRacer overloads give DrawEarliest a function that turns a car's least
 * power into the round in which a widening window would reach it, and one of the cars with the
 * lowest round is drawn. CreateRandomRacerProfile raises the levels first and then leaves the look
 * to SetRandomRacerCustom.
 */
#include "core/helpers/CoreEx.h"
#include "data/racers/RacerFactory.h"

#include <algorithm>
#include <array>

namespace RacerFactory::Racer {
namespace {

// How far the window of a search among all classes grows in each round.
constexpr int StepDown = 20;
constexpr int StepUp = 50;

// Compared with a draw from 0 up to 100, so about four bots in five get a given extra.
constexpr int ExtraChance = 80;
constexpr int WheelOffsets = 5;

/// The two oversized cars, Mammoth and Goliath.
constexpr std::array HugeRacers{20, 135};

/// The caller's generator, or else a fresh one.
class Draws {
public:
    // The shared generator is advanced only when none was given. Copying is barred because
    // `random` may refer to `own`, and a copy would still refer to the original's.
    explicit Draws(Random* given) : own{given ? 0 : Random::Shared().Next()}, random{given ? *given : own} {}
    Draws(const Draws&) = delete;
    Draws& operator=(const Draws&) = delete;

    Random& operator*() const { return random; }

private:
    Random own;
    Random& random;
};

// Without a class, cars of all classes are taken; the oversized ones are left out either way.
std::vector<const RacerConfig*> Selectable(std::optional<int> groupId = {})
{
    std::vector<const RacerConfig*> cars;
    for (const RacerConfig* config : All())
        if (IsNotHugeRacers(config->Id()) && (!groupId || config->GroupId() == *groupId))
            cars.push_back(config);
    return cars;
}

std::int64_t StepsToCover(std::int64_t gap, int step)
{
    // Division rounded up: with a step of 20, a gap of 40 takes 2 rounds and a gap of 45 takes 3.
    // A gap of 0 or less is already covered.
    return gap <= 0 ? 0 : (gap + step - 1) / step;
}

/// Draws among the cars that a widening window would reach first. Working out each car's round gives the same answer as
/// widening step by step, in the same time for any power.
int DrawEarliest(const std::vector<const RacerConfig*>& cars, Random* randomer, auto roundOfPower)
{
    std::vector<int> ids;
    std::int64_t earliest = std::numeric_limits<std::int64_t>::max();
    for (const RacerConfig* car : cars) {
        // In 64 bits, so that subtracting the power from an extreme target cannot overflow.
        const std::int64_t round = roundOfPower(std::int64_t{car->MinPower()});
        // A lower round discards the cars gathered so far, and an equal one joins them, so one
        // pass is enough.
        if (round < earliest) {
            earliest = round;
            ids.clear();
        }
        if (round == earliest)
            ids.push_back(car->Id());
    }
    return CoreEx::RandomOne(ids, *Draws{randomer});
}

void UpgradeBeyond(int targetPower, const RacerConfig& config, RacerLevelData& levels)
{
    // The order in which stats are raised within a level. Power is checked before each single
    // step, so the stats end at most one level apart: stopping after the second step of level 3
    // leaves speed and nitro at 3, steering and body at 2. If the target is never passed, all four
    // reach the highest level.
    constexpr std::array Setters{&RacerLevelData::SetSpeed, &RacerLevelData::SetNitro, &RacerLevelData::SetSteering,
                                 &RacerLevelData::SetBody};
    for (int level = 1; level <= config.MaxUpgradeLevel(); ++level) {
        for (const auto setLevel : Setters) {
            if (config.ComputePower(levels) > targetPower)
                return;
            (levels.*setLevel)(level);
        }
    }
}

int DrawPart(const std::vector<RacerCustomPresenter*>& parts, Random& random, int fallback)
{
    const RacerCustomPresenter* part = CoreEx::RandomOne(parts, random);
    // When there is no part to draw, the fallback is used.
    return part ? part->Id() : fallback;
}

bool GetsExtra(Random& random)
{
    return random.Int(0, 100) < ExtraChance;
}

int DrawExtra(const std::vector<RacerCustomPresenter*>& parts, Random& random)
{
    return GetsExtra(random) ? DrawPart(parts, random, 0) : 0;
}

} // namespace

bool IsNotHugeRacers(int racerId)
{
    return std::ranges::count(HugeRacers, racerId) == 0;
}

int SelectRacer(Random* randomer, int minTargetPower, int maxTargetPower, int groupId, int elo)
{
    const std::vector<const RacerConfig*> ofGroup = Selectable(groupId);
    return DrawEarliest(ofGroup.empty() ? Selectable() : ofGroup, randomer, [&](std::int64_t power) {
        // With elo as the least gap, cars inside the window and those up to elo outside it share
        // round 1. For a window of 500 to 600 and an elo of 50, powers 550 and 480 both give 1,
        // while 430 has a gap of 70 and gives 2. With an elo of 0 the bare distance decides, so
        // the nearest car wins.
        const std::int64_t gap = std::max({minTargetPower - power, power - maxTargetPower, std::int64_t{elo}});
        return elo > 0 ? StepsToCover(gap, elo) : gap;
    });
}

int SelectRacer(Random* randomer, int minTargetPower, int maxTargetPower)
{
    return DrawEarliest(Selectable(), randomer, [&](std::int64_t power) {
        // The window grows faster upwards: for 500 to 600, a car of 455 is 45 short and takes 3
        // rounds, while one of 690 is 90 over and takes 2, so the stronger car is preferred.
        return std::max(StepsToCover(minTargetPower - power, StepDown), StepsToCover(power - maxTargetPower, StepUp));
    });
}

Shared<RacerProfile> CreateRandomRacerProfile(int racerId, int targetPower, Random* randomer)
{
    // The id must be in the catalogue, since the result of GetConfig is dereferenced at once.
    const RacerConfig& config = *GetConfig(racerId);
    auto profile = std::make_shared<RacerProfile>();
    profile->SetId(racerId);
    profile->SetCards(config.CardCount());
    UpgradeBeyond(targetPower, config, profile->Level());
    SetRandomRacerCustom(config, *profile, randomer);
    return profile;
}

void SetRandomRacerCustom(const RacerConfig& config, RacerProfile& racerProfile, Random* randomer)
{
    // One generator serves all the draws below. Their order decides what a given seed yields, so a
    // draw added in between changes the looks that follow from it.
    const Draws draws{randomer};
    Random& random = *draws;
    const int id = config.Id();
    RacerCustomData custom = config.DefaultRacerCustom();
    custom.SetBodyColor(CoreEx::RandomOne(Colors::AllColors(), random).id);
    // A car keeps its default wheel when none can be drawn, whereas the extras below fall back to
    // 0.
    custom.SetWheel(DrawPart(Wheel::GetTemplates(id), random, custom.Wheel()));
    custom.SetSpoiler(DrawExtra(Spoiler::GetTemplates(id), random));
    custom.SetVinyl(DrawExtra(Vinyl::GetTemplates(id), random));
    custom.SetHood(DrawExtra(Hood::GetTemplates(id), random));
    custom.SetRoof(DrawExtra(Roof::GetTemplates(id), random));
    custom.SetWheelOffset(GetsExtra(random) ? random.Int(0, WheelOffsets) : 0);
    racerProfile.SetCustom(std::move(custom));
}

} // namespace RacerFactory::Racer
