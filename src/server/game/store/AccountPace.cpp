/*
 * Looks up or makes the pace of an address and takes from it, after dropping rested paces when a
 * minute has passed or the clock went back.
 */
#include "server/game/store/AccountPace.h"

namespace GameServer {
namespace {

constexpr UnixSeconds SweepEvery = 60;

} // namespace

bool AccountPace::Admits(std::string_view address, UnixSeconds now)
{
    if (now >= lastSweep + SweepEvery || now < lastSweep) {
        std::erase_if(paces, [&](const auto& entry) { return entry.second.IsRested(now); });
        lastSweep = now;
    }
    return paces.try_emplace(std::string{address}, Burst, Interval).first->second.Take(now);
}

} // namespace GameServer
