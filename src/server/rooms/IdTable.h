#pragma once

#include <cstdint>
#include <map>

namespace Rooms {

/// Records under the non-negative 16-bit ids of the wire. Ids are handed out in rotation, so a freed one rests for as
/// long as possible. A record stays at its address until it is erased.
template <class Record>
class IdTable {
public:
    explicit IdTable(int16_t limit) : limit(limit) {}

    bool IsFull() const { return Count() >= limit; }
    int Count() const { return static_cast<int>(records.size()); }

    /// Stores `make(id)` under a free id. The table must not be full.
    template <class Make>
    Record& Add(const Make& make)
    {
        do
            lastId = static_cast<int16_t>((lastId + 1) & INT16_MAX);
        while (records.contains(lastId));
        return records.emplace(lastId, make(lastId)).first->second;
    }

    Record* Find(int16_t id)
    {
        const auto found = records.find(id);
        return found == records.end() ? nullptr : &found->second;
    }

    void Erase(int16_t id) { records.erase(id); }

    auto begin() { return records.begin(); }
    auto end() { return records.end(); }

private:
    std::map<int16_t, Record> records;
    int16_t limit;
    int16_t lastId = 0;
};

} // namespace Rooms
