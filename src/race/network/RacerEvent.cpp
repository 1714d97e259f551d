/*
 * Turns racer events into bytes and back. Parse returns an event only if its code is known here
 * and its data is complete and usable; numbers out of range are pulled to the limit, while a bad
 * chat index rejects the event. WriteToBuffer must keep the field order that ReadData expects.
 */
#include "race/network/RacerEvent.h"

#include "data/config/GlobalConfig.h"

using Code = PlayNetwork::EventCodes;

namespace {

// No honest racer comes near either; they keep the sums of the simulation finite.
constexpr float FarthestDistance = 10'000;
constexpr float FullestTank = 2;

/// False for a value that is cut short or is no number.
bool ReadWithin(Halvik::Realtime::BufferReader& reader, float& value, float low, float high)
{
    if (reader.Remaining() < static_cast<int>(sizeof value))
        return false;
    const float received = reader.ReadFloat();
    // A tank of 3 becomes 2 and is accepted. Infinity is clamped as well, but the test below looks
    // at the received value and still refuses it.
    value = Clamp(received, low, high);
    return std::isfinite(received);
}

bool ReadChatIndex(Halvik::Realtime::BufferReader& reader, int& index)
{
    if (reader.Remaining() < static_cast<int>(sizeof(int32_t)))
        return false;
    index = reader.ReadInt();
    // The index comes from another client, and the list here may be shorter.
    return index >= 0 && index < std::ssize(GlobalConfig::Chats());
}

bool ReadData(Halvik::Realtime::BufferReader& reader, RacerEvent& event)
{
    switch (event.code) {
    case Code::Movement:
        return ReadWithin(reader, event.lateralPosition, -FarthestDistance, FarthestDistance) &&
               ReadWithin(reader, event.nitrousPosition, -FarthestDistance, FarthestDistance);
    case Code::OnCrashed:
    case Code::UseNitrous:
    case Code::BoostNitros:
        return ReadWithin(reader, event.tank, 0, FullestTank);
    case Code::Horn:
        if (reader.Remaining() == 0)
            return false;
        event.isHornOn = reader.ReadBool();
        return true;
    case Code::SendChat:
        return ReadChatIndex(reader, event.chatIndex);
    default:
        return false;
    }
}

} // namespace

std::optional<RacerEvent> RacerEvent::Parse(uint8_t code, std::span<const uint8_t> data)
{
    Halvik::Realtime::BufferReader reader{data};
    // A byte without a matching code is still a valid value of the enum; ReadData refuses it in
    // its default case.
    RacerEvent event{.code = Code{code}};
    return ReadData(reader, event) ? std::optional{event} : std::nullopt;
}

void RacerEvent::WriteToBuffer(Halvik::Realtime::BufferWriter& buffer) const
{
    // Codes not named here write the tank, so a new event with other data needs its own branch.
    if (code == Code::Movement)
        buffer.AppendFloat(lateralPosition).AppendFloat(nitrousPosition);
    else if (code == Code::Horn)
        buffer.AppendBool(isHornOn);
    else if (code == Code::SendChat)
        buffer.AppendInt(chatIndex);
    else
        buffer.AppendFloat(tank);
}
