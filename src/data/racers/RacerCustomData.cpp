#include "data/racers/RacerCustomData.h"

#include "realtime/wire/BufferReader.h"
#include "realtime/wire/BufferWriter.h"

namespace {

using Slot = RacerCustomData::Slot;

/// Part and colour ids are multiples of this, which lets each travel in one byte.
constexpr int IdStep = 5;

/// The values that travel as one unsigned byte, in the order of the wire, with their steps. The horn stays at home.
constexpr std::pair<Slot, int> ByteValues[] = {
    {Slot::Hood, IdStep},      {Slot::Roof, IdStep},      {Slot::Spoiler, IdStep},      {Slot::Vinyl, IdStep},
    {Slot::Wheel, IdStep},     {Slot::BodyColor, IdStep}, {Slot::WindowColor, IdStep},  {Slot::LightsColor, IdStep},
    {Slot::HoodColor, IdStep}, {Slot::RoofColor, IdStep}, {Slot::SpoilerColor, IdStep}, {Slot::VinylColor, IdStep},
    {Slot::RimColor, IdStep},  {Slot::ColorModel, 1},     {Slot::ZeonColor, IdStep},    {Slot::ExhaustColor, IdStep}};

} // namespace

void RacerCustomData::WriteToBuffer(Halvik::Realtime::BufferWriter& buffer) const
{
    buffer.AppendShort(Pneumatics());
    for (const auto& [slot, step] : ByteValues)
        buffer.AppendByte(static_cast<std::uint8_t>(Get(slot) / step));
    buffer.AppendSbyte(static_cast<std::int8_t>(WheelOffset()));
    buffer.AppendSbyte(static_cast<std::int8_t>(WheelCamber()));
}

void RacerCustomData::ReadFromBuffer(Halvik::Realtime::BufferReader& buffer)
{
    Halvik::Realtime::BufferReader whole{buffer.ReadSpan(WireSize)};
    SetPneumatics(whole.ReadShort());
    for (const auto& [slot, step] : ByteValues)
        Set(slot, whole.ReadByte() * step);
    SetWheelOffset(whole.ReadSbyte());
    SetWheelCamber(whole.ReadSbyte());
}

void RacerCustomData::AfterRead()
{
    di.resize(std::max(di.size(), SlotCount));
}
