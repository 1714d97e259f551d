#pragma once

#include "engine/base/Object.h"

#include <algorithm>
#include <array>

/// Remembers the last eight objects that it was given. One that has been destroyed since is never taken for a new one.
class RecentObjects {
public:
    bool Contains(const Object& object) const { return std::ranges::find(ring, object.InstanceId()) != ring.end(); }
    void Add(const Object& object) { ring[next++ % ring.size()] = object.InstanceId(); }

private:
    std::array<ObjectId, 8> ring;
    std::size_t next = 0;
};
