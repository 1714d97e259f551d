/*
 * Turns an index into a pointer to member, which the subscript operators apply to their own
 * object, so const and mutable access share one table.
 */
#include "data/config/models/DailyMission.h"

DailyMission::Values DailyMission::Data::* DailyMission::Data::Member(int index)
{
    // The order must follow the fields: index 2 is sequentialWin. An entry left out would shift
    // those after it and leave a null pointer at the end.
    static constexpr std::array<Values Data::*, Count> Members{&Data::races,
                                                               &Data::wins,
                                                               &Data::sequentialWin,
                                                               &Data::outpaces,
                                                               &Data::outpacesPerfect,
                                                               &Data::outpacesPerfectSequential,
                                                               &Data::nitro,
                                                               &Data::nitroBoosts,
                                                               &Data::nitroBoostsSequental};
    return Members.at(static_cast<std::size_t>(index));
}

DailyMission::Data DailyMission::* DailyMission::Member(int index)
{
    static constexpr std::array<Data DailyMission::*, SetCount> Members{&DailyMission::total, &DailyMission::stairy,
                                                                        &DailyMission::freeDrive, &DailyMission::league,
                                                                        &DailyMission::friendly};
    // A negative index becomes a huge size_t, so at throws for it too. Index 3 gives league.
    return Members.at(static_cast<std::size_t>(index));
}
