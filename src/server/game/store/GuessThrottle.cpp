#include "server/game/store/GuessThrottle.h"

#include <algorithm>

namespace GameServer {
namespace {

constexpr int FreeGuesses = 5;
constexpr int MaxDoublings = 6;
constexpr UnixSeconds FirstWait = 4;
constexpr UnixSeconds ForgetAfter = 60 * 60;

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
    std::erase_if(failures, [&](const auto& entry) { return now - entry.second.latest > ForgetAfter; });
    Failures& record = failures[account];
    record = {record.count + 1, now};
}

} // namespace GameServer
