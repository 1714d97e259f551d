/*
 * Names the protocol's codes, starts datagrams and handles their checksum. `BeginDatagram` empties
 * the writer, so it comes before any field, and `AppendChecksum` covers what is written by then,
 * so it comes last. A receiver calls `ReadChecksum` once it has read everything in front of the
 * sum.
 */
#include "realtime/wire/Protocol.h"

#include "BuildSettings.h"
#include "realtime/wire/BufferReader.h"
#include "realtime/wire/BufferWriter.h"

namespace Halvik::Realtime {

std::string_view ToString(MessageType type)
{
    switch (type) {
    case MessageType::None:
        return "None";
    case MessageType::Ping:
        return "Ping";
    case MessageType::Login:
        return "Login";
    case MessageType::Logout:
        return "Logout";
    case MessageType::CreateRoom:
        return "CreateRoom";
    case MessageType::Join:
        return "Join";
    case MessageType::Leave:
        return "Leave";
    case MessageType::Unreliable:
        return "Unreliable";
    case MessageType::Reliable:
        return "Reliable";
    case MessageType::Relied:
        return "Relied";
    }
    // An enum can hold a number that no enumerator names, such as 5, and that ends here. Without a
    // default label, compilers can warn about an enumerator that lacks its case.
    return "Unknown";
}

std::string_view ToString(Error error)
{
    switch (error) {
    case Error::NoError:
        return "NoError";
    case Error::Invalid:
        return "Invalid";
    case Error::Expired:
        return "Expired";
    case Error::IsFull:
        return "IsFull";
    case Error::JoinFailed:
        return "JoinFailed";
    case Error::Disconnected:
        return "Disconnected";
    }
    return "Unknown";
}

BufferWriter& BeginDatagram(BufferWriter& writer, MessageType type)
{
    return writer.Reset().AppendByte(static_cast<uint8_t>(type));
}

uint32_t ComputeChecksum(std::span<const uint8_t> bytes)
{
    constexpr auto Multiplier = static_cast<uint32_t>(BuildSettings::IntegrityMultiplier);
    constexpr auto Addend = static_cast<uint32_t>(BuildSettings::IntegrityAddend);
    uint32_t sum = 0;
    // Unsigned arithmetic wraps modulo 2 to the 32nd, so a long input is no special case.
    for (const uint8_t byte : bytes)
        sum += byte * Multiplier + Addend;
    return sum;
}

void AppendChecksum(BufferWriter& writer)
{
    // The sum is computed before the append, so it does not cover its own four bytes.
    writer.AppendUint(ComputeChecksum(writer.Written()));
}

bool ReadChecksum(BufferReader& reader)
{
    // Taken before `ReadUint` moves the position, for the same reason.
    const uint32_t expected = ComputeChecksum(reader.Bytes().first(static_cast<size_t>(reader.Posision())));
    return reader.ReadUint() == expected;
}

} // namespace Halvik::Realtime
