#pragma once

#include <deque>

namespace Halvik::Realtime::Internal {

/// Hands out its objects in rotation, passing over those that say they are `InUse()`, and grows only when all are.
/// An object keeps its address for the life of the pool.
template <class T>
class Pool {
public:
    explicit Pool(size_t capacity) : items(capacity) {}

    T& Peek()
    {
        for (size_t tried = 0; tried < items.size(); ++tried)
            if (T& item = items[index++ % items.size()]; !item.InUse())
                return item;
        return items.emplace_back();
    }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }

private:
    std::deque<T> items;
    size_t index = 0;
};

} // namespace Halvik::Realtime::Internal
