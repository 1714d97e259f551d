#pragma once

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace GameServer {

/// Ends every connection that is still open a fixed time after it was accepted, however it trickles bytes, by shutting
/// its socket down so that the event loop sees it end. Safe on any thread.
class Deadlines {
public:
    explicit Deadlines(std::chrono::milliseconds allowed);

    /// A socket must be removed before it is closed, or a later connection that gets its number could be ended.
    void Add(int socket);
    void Remove(int socket);

private:
    using Clock = std::chrono::steady_clock;
    struct Entry {
        int socket;
        Clock::time_point deadline;
    };

    void Run(const std::stop_token& stop);

    const std::chrono::milliseconds allowed;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::list<Entry> byDeadline; ///< Every connection has the same allowance, so the oldest ends first.
    std::unordered_map<int, std::list<Entry>::iterator> bySocket;
    std::jthread thread; // Last, so that it stops before the rest goes.
};

} // namespace GameServer
