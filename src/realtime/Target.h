#pragma once

#include <cstdint>

namespace Halvik::Realtime {

/// Who in the room gets a message: everybody, everybody but the sender, or one member.
enum class Target : uint8_t { All = 1, Other = 2, Player = 3 };

} // namespace Halvik::Realtime
