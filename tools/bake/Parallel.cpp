#include "bake/Job.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace Bake {
namespace {

std::atomic<int> freeCores{static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) - 1};

bool TakeCore()
{
    int free = freeCores;
    while (free > 0)
        if (freeCores.compare_exchange_weak(free, free - 1))
            return true;
    return false;
}

/// Each worker looks for a free core before every step, so a long loop grows into the cores that others leave.
class Loop {
public:
    Loop(size_t count, const std::function<void(size_t)>& step) : count(count), step(step) {}

    void Run()
    {
        Work();
        if (failure)
            std::rethrow_exception(failure);
    }

private:
    /// Starts and ends holding one core, which it lends out while it waits for the workers that it started.
    void Work()
    {
        std::vector<std::jthread> workers;
        for (size_t index = next++; index < count; index = next++) {
            if (next < count && TakeCore())
                workers.emplace_back([this] {
                    Work();
                    ++freeCores;
                });
            Step(index);
        }
        ++freeCores;
        workers.clear();
        --freeCores;
    }

    void Step(size_t index)
    {
        try {
            step(index);
        } catch (...) {
            const std::scoped_lock lock(mutex);
            if (!failure)
                failure = std::current_exception();
            next = count;
        }
    }

    size_t count;
    const std::function<void(size_t)>& step;
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    std::exception_ptr failure;
};

} // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& step)
{
    Loop(count, step).Run();
}

} // namespace Bake
