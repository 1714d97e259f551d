/*
 * Finds a car's row by searching the table for its id, and works out its place in its class by
 * scanning both ways from that row, which relies on the rows of a class lying together.
 */
#include "data/racers/RacerGlobalConfigs.h"

#include <algorithm>

HALVIK_REGISTER(RacerGlobalConfigs)

const RacerGlobalConfigs::Racer* RacerGlobalConfigs::GetConfig(int id)
{
    const std::vector<Racer>& rows = Data().racers;
    const auto row = std::ranges::find(rows, id, &Racer::id);
    return row == rows.end() ? nullptr : &*row;
}

RacerGlobalConfigs::GroupInfo RacerGlobalConfigs::GetRacerGroupInfo(int racerId)
{
    const std::vector<Racer>& rows = Data().racers;
    const auto row = std::ranges::find(rows, racerId, &Racer::id);
    if (row == rows.end() || row->groupId <= 0)
        return {};
    const auto isOfAnotherGroup = [&](const Racer& other) { return other.groupId != row->groupId; };
    // The reversed scan starts just before the row, and base() turns its end into the first row of
    // the class. With classes 1, 1, 2, 2, 2 and the car at position 3, first is 2 and end is 5:
    // index 1, count 3.
    const auto first = std::find_if(std::reverse_iterator{row}, rows.rend(), isOfAnotherGroup).base();
    const auto end = std::find_if(row, rows.end(), isOfAnotherGroup);
    return {row->groupId, static_cast<int>(row - first), static_cast<int>(end - first)};
}
