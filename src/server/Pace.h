#pragma once

#include <algorithm>

/// Takes that come in a burst of at most so many and then one every interval, whatever the clock's unit. Kept as the
/// instant at which all that was used of the burst is back.
template <class Time>
class Pace {
public:
    Pace(int burst, Time interval) : burst{burst}, interval{interval} {}

    /// Whether one more would be taken now.
    bool HasRoom(Time now) const { return Next(now) - now <= burst * interval; }
    /// Takes one, when there is room.
    bool Take(Time now)
    {
        if (!HasRoom(now))
            return false;
        paidUntil = Next(now);
        return true;
    }
    /// Whether the whole burst is back, so that the pace may be forgotten.
    bool IsRested(Time now) const { return paidUntil <= now; }

private:
    Time Next(Time now) const { return std::max(paidUntil, now) + interval; }

    int burst;
    Time interval;
    Time paidUntil{};
};
