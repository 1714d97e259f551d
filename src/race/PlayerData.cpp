/*
 * Builds a participant's record from the local profile or from bytes, and writes it back to bytes.
 * The constructor computes the racer's figures from the catalogue and the profile's levels, and
 * WriteToBuffer sends them. ReadChecked is the way in for another player's bytes: it measures the
 * record, parses it, rejects what cannot be used, then clamps the figures and cleans the name.
 * WriteToBuffer, ReadFromBuffer and BareWireSize describe one layout and must change together.
 */
#include "race/PlayerData.h"

#include "data/racers/RacerFactory.h"
#include "engine/base/Text.h"
#include "race/car/WheelPresenter.h"
#include "realtime/wire/BufferReader.h"
#include "realtime/wire/BufferWriter.h"

#include <algorithm>

using Halvik::Realtime::BufferReader;
using Halvik::Realtime::BufferWriter;

namespace {

/// The whole record with an empty name.
constexpr int BareWireSize = 34 + RacerCustomData::WireSize;

// The record begins with the name's length in one byte, so that byte decides how much must follow:
// a name of 5 bytes needs 39 bytes plus RacerCustomData::WireSize. The fixed 34 are the length
// byte, the avatar, four ints and four floats. The test for an empty remainder comes first because
// the length byte is read from the buffer.
bool HoldsWholeRecord(const BufferReader& buffer)
{
    return buffer.Remaining() > 0 && buffer.Remaining() >= BareWireSize + buffer.Bytes()[buffer.Posision()];
}

/// Without the characters that break a line or begin markup, the name is safe on any label.
std::string AsPlainText(std::string_view name)
{
    std::string plain;
    // TakeCharacter shortens the view, which is what ends the loop. "A<b>" followed by a line
    // break becomes "Ab>": the break lies below the space, and only the opening bracket is
    // dropped.
    while (!name.empty())
        if (const char32_t character = Text::TakeCharacter(name); character >= U' ' && character != U'<')
            Text::AppendCharacter(plain, character);
    return plain;
}

// This has to run before HoldToCatalogue, since comparisons with NaN are false and a clamp cannot
// be relied on to remove it.
bool HasFiniteStats(const PlayerData& data)
{
    return std::ranges::all_of(std::array{data.RacerMaxSpeed, data.RacerNitrous, data.RacerSteering, data.RacerBody},
                               [](float stat) { return std::isfinite(stat); });
}

void HoldToCatalogue(PlayerData& data, const RacerConfig& config)
{
    // Level 0 and the top level give the ends of each range, so a figure from any level between
    // them passes unchanged, provided both sides have the same catalogue.
    const int top = config.MaxUpgradeLevel();
    data.RacerMaxSpeed = Clamp(data.RacerMaxSpeed, config.ComputeSpeed(0), config.ComputeSpeed(top));
    data.RacerNitrous = Clamp(data.RacerNitrous, config.ComputeNitro(0), config.ComputeNitro(top));
    data.RacerSteering = Clamp(data.RacerSteering, config.ComputeSteering(0), config.ComputeSteering(top));
    data.RacerBody = Clamp(data.RacerBody, config.ComputeBody(0), config.ComputeBody(top));
    data.RacerPower = Clamp(data.RacerPower, config.MinPower(), config.MaxPower());
    // Any other part may be missing.
    if (!RacerFactory::Wheel::GetTemplate(data.RacerId, data.RacerCustom.Wheel()))
        data.RacerCustom.SetWheel(config.defaultWheelId);
}

} // namespace

// The avatar is kept in the one signed byte that the wire has for it, so it must lie within -128
// to 127. Story characters take the negative half: character 0 is -1.
PlayerData::PlayerData(std::string playerName, int avatar, int score, int leagueRank, const ::RacerProfile& racer)
    : Name{std::move(playerName)},
      Avatar{static_cast<int8_t>(avatar)},
      LeagueRank{leagueRank},
      Score{score},
      RacerId{racer.Id()},
      RacerCustom{racer.Custom()},
      RacerProfile{racer}
{
    // RacerId is already set by the initialiser list. The figures are stored as results, not
    // levels, because the profile is not sent and a receiver could not compute them.
    const RacerConfig& config = *RacerFactory::Racer::GetConfig(RacerId);
    const RacerLevelData& level = racer.Level();
    RacerPower = config.ComputePower(level);
    RacerMaxSpeed = config.ComputeSpeed(level.Speed());
    RacerNitrous = config.ComputeNitro(level.Nitro());
    RacerSteering = config.ComputeSteering(level.Steering());
    RacerBody = config.ComputeBody(level.Body());
    DisplayMaxSpeed = config.ComputeDisplaySpeed(level.Speed());
}

Shared<PlayerData> PlayerData::ReadChecked(BufferReader& buffer)
{
    // Checked before parsing, because the constructor throws on a short record. A null from here
    // leaves the buffer where it was; the later null comes after the record has been consumed.
    if (!HoldsWholeRecord(buffer))
        return nullptr;
    const auto data = std::make_shared<PlayerData>(buffer);
    const RacerConfig* config = RacerFactory::Racer::GetConfig(data->RacerId);
    if (!config || !HasFiniteStats(*data))
        return nullptr;
    // Clamping needs the config of the racer named in the record, hence the lookup and its null
    // test above.
    HoldToCatalogue(*data, *config);
    data->Name = AsPlainText(data->Name);
    return data;
}

void PlayerData::WriteToBuffer(BufferWriter& buffer) const
{
    // The length limit keeps the name's size within the single byte that HoldsWholeRecord reads.
    buffer.AppendString(Name, MaxNameBytes).AppendSbyte(Avatar);
    buffer.AppendInt(LeagueRank).AppendInt(Score).AppendInt(RacerId).AppendInt(RacerPower);
    buffer.AppendFloat(RacerMaxSpeed).AppendFloat(RacerNitrous).AppendFloat(RacerSteering).AppendFloat(RacerBody);
    RacerCustom.WriteToBuffer(buffer);
}

// Fields are read in exactly the order in which WriteToBuffer appends them. RacerProfile and
// DisplayMaxSpeed keep the values they had.
void PlayerData::ReadFromBuffer(BufferReader& buffer)
{
    Name = buffer.ReadString();
    Avatar = buffer.ReadSbyte();
    LeagueRank = buffer.ReadInt();
    Score = buffer.ReadInt();
    RacerId = buffer.ReadInt();
    RacerPower = buffer.ReadInt();
    RacerMaxSpeed = buffer.ReadFloat();
    RacerNitrous = buffer.ReadFloat();
    RacerSteering = buffer.ReadFloat();
    RacerBody = buffer.ReadFloat();
    RacerCustom.ReadFromBuffer(buffer);
}

std::string PlayerData::ToString() const
{
    using Slot = RacerCustomData::Slot;
    std::string text = fmt::format("{}_{}_{}_{}_{}_{}", Name, Avatar, LeagueRank, Score, RacerId, RacerPower);
    // The loop relies on the slots being numbered without gaps from 0 and on WheelCamber being the
    // last; a slot added after it would not show in the text.
    for (int slot = 0; slot <= static_cast<int>(Slot::WheelCamber); ++slot)
        text += fmt::format("_{}", RacerCustom.Get(Slot{slot}));
    return text;
}
