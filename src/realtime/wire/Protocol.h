#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// What the game and the room server agree on. docs/room-protocol.md lays out every datagram.
namespace Halvik::Realtime {

class BufferReader;
class BufferWriter;

/// The first byte of every datagram.
enum class MessageType : uint8_t {
    None = 0,
    Ping = 1,
    Login = 10,
    Logout = 11,
    CreateRoom = 20,
    Join = 30,
    Leave = 31,
    Unreliable = 40,
    Reliable = 41,
    Relied = 42, ///< Acknowledges a `Reliable`.
};

enum class Error : int8_t {
    NoError = 0,
    Invalid = -1,
    Expired = -2,
    IsFull = -3,
    JoinFailed = -4,
    Disconnected = -100, ///< Never on the wire: a request ran out of time, or the link cannot be opened or was lost.
};

enum class Flag : uint8_t { Nothing = 0, Master = 1 };

std::string_view ToString(MessageType type);
std::string_view ToString(Error error);

inline constexpr int MaxRoomSlots = 16;
inline constexpr int MaxPayloadSize = 235;
inline constexpr int MaxDatagramSize = 512;
inline constexpr int8_t NoIndex = -1;
inline constexpr int16_t NoRoom = -1;

/// Target bytes of an `Unreliable` datagram, beside the room indices.
inline constexpr int8_t TargetAll = -2;
inline constexpr int8_t TargetOthers = -1;

using DeviceId = std::array<uint8_t, 32>;
using RoomPropertyBytes = std::array<uint8_t, 32>;

constexpr bool IsRoomIndex(int index)
{
    return index >= 0 && index < MaxRoomSlots;
}

constexpr bool IsPayloadSize(int size)
{
    return size > 0 && size <= MaxPayloadSize;
}

/// Empties the writer and writes the type byte.
BufferWriter& BeginDatagram(BufferWriter& writer, MessageType type);

/// The integrity sum that ends a login, its answer and a logout. It turns away strays; it is no secret.
uint32_t ComputeChecksum(std::span<const uint8_t> bytes);
/// Appends the sum of everything written so far.
void AppendChecksum(BufferWriter& writer);
/// Reads a sum and tells whether it is that of everything before it.
bool ReadChecksum(BufferReader& reader);

} // namespace Halvik::Realtime
