#include "server/game/store/GuessThrottle.h"

#include <algorithm>

namespace GameServer {
namespace {

constexpr int FreeGuesses = 5;
constexpr int MaxDoublings = 6;
constexpr UnixSeconds FirstWait = 4;
constexpr UnixSeconds ForgetAfter = 60 * 60;
constexpr UnixSeconds SweepEvery = 60;

} // namespace

bool GuessThrottle::Allows(AccountId account, UnixSeconds now) const
{
    const auto found = failures.find(account);
    if (found == failures.end() || found->second.count < FreeGuesses)
        return true;
    const auto [count, latest] = found->second;
    return now >= latest + (FirstWait << std::min(count - FreeGuesses, MaxDoublings));
}

void GuessThrottle::NoteFailure(AccountId account, UnixSeconds now)
{
    // Now and then, and not at every guess: as many accounts may have guessed within the hour as there are.
    if (now >= lastSweep + SweepEvery || now < lastSweep) {
        std::erase_if(failures, [&](const auto& entry) { return now - entry.second.latest > ForgetAfter; });
        lastSweep = now;
    }
    Failures& record = failures[account];
    const int count = now - record.latest > ForgetAfter ? 0 : record.count;
    record = {count + 1, now};
}

} // namespace GameServer
