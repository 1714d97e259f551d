#include "server/game/store/AccountPace.h"

#include <algorithm>

namespace GameServer {
namespace {

constexpr UnixSeconds SweepEvery = 60;

} // namespace

bool AccountPace::Admits(std::string_view address, UnixSeconds now)
{
    if (now >= lastSweep + SweepEvery || now < lastSweep) {
        std::erase_if(paidUntil, [&](const auto& entry) { return entry.second <= now; });
        lastSweep = now;
    }
    UnixSeconds& paid = paidUntil[std::string{address}];
    const UnixSeconds next = std::max(paid, now) + Interval;
    if (next - now > Burst * Interval)
        return false;
    paid = next;
    return true;
}

} // namespace GameServer
