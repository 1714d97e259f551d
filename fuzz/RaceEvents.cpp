// Feeds the two parsers of other players' race data. Whatever they accept must be safe to race with, and must survive
// being sent on.

#include "Fuzzing.h"
#include "data/racers/RacerFactory.h"
#include "race/PlayerData.h"
#include "race/network/RacerEvent.h"

#include <climits>
#include <cstdlib>
#include <cstring>

using Halvik::Realtime::BufferReader;
using Halvik::Realtime::BufferWriter;

namespace {

using Fuzzing::Require;

// A refusal is a fine answer, so an event that does not parse ends the check. One that parses must
// hold usable values and give the same verdict after a round trip.
void CheckEvent(uint8_t code, std::span<const uint8_t> data)
{
    const auto event = RacerEvent::Parse(code, data);
    if (!event)
        return;
    // The product is finite only when both factors are, so one test refuses a NaN or an infinity
    // in either position.
    Require(std::isfinite(event->lateralPosition * event->nitrousPosition) && event->tank >= 0 &&
            event->chatIndex >= 0);
    BufferWriter writer{256};
    event->WriteToBuffer(writer);
    // Writing an event again may drop bytes but not add any, and the result must parse under the
    // same code.
    Require(writer.Written().size() <= data.size() && RacerEvent::Parse(code, writer.Written()));
}

void CheckRecord(std::span<const uint8_t> data)
{
    BufferReader reader{data};
    const auto record = PlayerData::ReadChecked(reader);
    if (!record)
        return;
    // The pointer is used without a test, so ReadChecked has to refuse an id that has no config.
    const RacerConfig& config = *RacerFactory::Racer::GetConfig(record->RacerId);
    Require(record->RacerPower <= config.MaxPower() && record->RacerMaxSpeed <= config.ComputeSpeed(INT_MAX));
    Require(record->RacerNitrous > 0 && record->RacerSteering > 0 && record->Name.find('<') == std::string::npos);
    BufferWriter writer{Halvik::Realtime::MaxPayloadSize - 1};
    record->WriteToBuffer(writer);
    // The reader is pointed at the freshly written bytes, as its old position belongs to the
    // input.
    Require(PlayerData::ReadChecked(reader.Reset(writer.Written())) != nullptr);
}

/// Chance would hardly name a racer of the catalogue, so this writes one over the record's.
std::vector<uint8_t> WithKnownRacer(std::span<const uint8_t> data, uint8_t choice)
{
    constexpr std::size_t RacerIdOffset = 10;
    std::vector<uint8_t> record{data.begin(), data.end()};
    const int32_t id = RacerFactory::Racer::GetConfigByIndex(choice)->Id();
    // The first byte shifts the id: with record[0] at 3 it fills bytes 13 to 16, so a record under
    // 17 bytes stays as it was. The empty test comes first because record[0] is read next.
    if (!record.empty() && RacerIdOffset + record[0] + sizeof id <= record.size())
        std::memcpy(&record[RacerIdOffset + record[0]], &id, sizeof id);
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::span payload{data + 1, size - 1};
    // The first byte serves twice, as the event's code here and as the choice of racer below.
    CheckEvent(data[0], payload);
    CheckRecord(payload);
    CheckRecord(WithKnownRacer(payload, data[0]));
    return 0;
}
