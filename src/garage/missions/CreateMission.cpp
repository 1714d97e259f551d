/*
 * Draws a mission from one generator: first its conditions and difficulty, then the counters that
 * get a target and how high each target is. The draws depend on each other's order, so adding,
 * removing or moving one changes the missions that a given seed yields.
 */
#include "garage/missions/CreateMission.h"

#include <numeric>

namespace DailyMissionsLogic {
namespace {

/// From this level on, targets take their larger scale at a stroke.
constexpr int VeteranLevel = 50;
/// The counters before this one count races, and so are no target for a single race.
constexpr int FirstFeatCounter = 3;
constexpr int FirstFallbackCounter = 2;

struct Counter {
    int set = 0;
    int index = 0;
};

std::vector<int> AllSets()
{
    std::vector<int> sets(DailyMission::SetCount);
    std::iota(sets.begin(), sets.end(), 0);
    return sets;
}

// The scale steps from 0.4 to 0.7 for a single race, and from 0.8 to 3 otherwise.
float TargetScale(bool forceOneRace, int profileIndex)
{
    const float step = profileIndex >= VeteranLevel ? 1 : 0;
    return forceOneRace ? 0.4f + step * 0.3f : 0.8f + step * 2.2f;
}

/// One counter of these sets, each as likely as its weight.
Counter SelectByChance(Random& generator, bool forceOneRace, const DailyMission& chances, const std::vector<int>& sets)
{
    // A counter enters once per point of weight, so weights 3 and 1 give chances of 3 in 4 and 1
    // in 4. Negative weights count as zero.
    std::vector<Counter> tickets;
    for (const int set : sets)
        for (int index = forceOneRace ? FirstFeatCounter : 0; index < DailyMission::Data::Count; ++index)
            tickets.insert(tickets.end(), std::max(0, chances[set][index].x), {set, index});
    if (tickets.empty())
        return {sets[generator.Int(0, static_cast<int>(sets.size()))],
                generator.Int(FirstFallbackCounter, DailyMission::Data::Count)};
    return tickets[generator.Next() % tickets.size()];
}

} // namespace

DailyMission CreateMission(int profileIndex, const Config::Models::DailyMissionChances& chances, Random& generator)
{
    const auto level = static_cast<float>(profileIndex);
    DailyMission mission;
    mission.forceOneRace = generator.Int(0, 100) < chances.forceOneRaceChance;
    // The draw stands before the && so that it is made for every mission and the later draws keep
    // their place in the sequence.
    mission.forceNoCrash = generator.Int(0, 100) < chances.forceNoCrashChance && mission.forceOneRace;
    mission.difficulty = RoundToInt(chances.difficultyCurve.Evaluate(level));

    const std::vector<int> sets =
        mission.forceOneRace ? std::vector{generator.Int(0, DailyMission::SetCount)} : AllSets();
    const float scale = TargetScale(mission.forceOneRace, profileIndex);
    for (int left = CeilToInt(chances.itemCount.Evaluate(level)); left > 0; --left) {
        const auto [set, index] = SelectByChance(generator, mission.forceOneRace, chances, sets);
        const DailyMission::Values& range = chances[set][index];
        // The range includes both ends, hence the + 1. A draw of 15 at scale 0.8 gives a target of
        // 12. A counter drawn twice takes the later target, so a mission may have fewer targets
        // than draws.
        mission[set][index].y = RoundToInt(scale * static_cast<float>(generator.Int(range.y, range.z + 1)));
    }
    return mission;
}

} // namespace DailyMissionsLogic
