#pragma once

#include <cstdint>
#include <string>

namespace Halvik::Realtime {

/// A member of the room as the link sees it. It is shared through `std::shared_ptr`, because a race goes on showing
/// a player whom the link has removed.
class NetPlayer {
public:
    /// The room index.
    int8_t Id() const { return id; }
    const std::string& Name() const { return name; }
    bool IsMine() const { return isMine; }
    bool IsOther() const { return !isMine; }
    /// Heard from within `Radio::PlayerActiveTimeout`.
    bool IsActive() const { return isActive; }

    /// Also settles `IsMine`, against the own index of this moment.
    void SetId(int8_t value);
    void SetName(std::string value) { name = std::move(value); }
    /// Notes that the member was heard just now.
    void Stamptime();
    /// Refreshes `IsActive` and returns the seconds of game time since the member was last heard.
    float Update(float activeTimeout);

    std::string ToString() const;

private:
    int8_t id = -1;
    std::string name;
    bool isMine = true;
    bool isActive = true;
    float lastActiveTime = 0;
};

} // namespace Halvik::Realtime
