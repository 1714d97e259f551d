/*
 * One thread sleeps until the front entry's deadline and shuts that socket down, while others add
 * and remove sockets under the same mutex. The list and the map hold the same sockets and must
 * change together.
 */
#include "server/game/http/Deadlines.h"

#include <sys/socket.h>

namespace GameServer {

Deadlines::Deadlines(std::chrono::milliseconds allowed)
    : allowed{allowed}, thread{[this](const std::stop_token& stop) { Run(stop); }}
{
}

void Deadlines::Add(int socket)
{
    const std::scoped_lock lock{mutex};
    const bool wasEmpty = byDeadline.empty();
    byDeadline.push_back({socket, Clock::now() + allowed});
    bySocket[socket] = std::prev(byDeadline.end());
    // Later entries expire after the front one, so they need not wake the thread.
    if (wasEmpty)
        changed.notify_one();
}

void Deadlines::Remove(int socket)
{
    const std::scoped_lock lock{mutex};
    const auto found = bySocket.find(socket);
    // Its deadline may have passed first.
    if (found == bySocket.end())
        return;
    byDeadline.erase(found->second);
    bySocket.erase(found);
}

void Deadlines::Run(const std::stop_token& stop)
{
    std::unique_lock lock{mutex};
    while (!stop.stop_requested()) {
        if (byDeadline.empty()) {
            changed.wait(lock, stop, [this] { return !byDeadline.empty(); });
            continue;
        }
        // A copy, as the wait below releases the lock and `Remove` may erase the entry.
        const Entry oldest = byDeadline.front();
        if (Clock::now() < oldest.deadline) {
            changed.wait_until(lock, stop, oldest.deadline, [] { return false; });
            continue;
        }
        // The socket stays open until its owner removes it, so the number still names this connection.
        shutdown(oldest.socket, SHUT_RDWR);
        bySocket.erase(oldest.socket);
        byDeadline.pop_front();
    }
}

} // namespace GameServer
