#pragma once

#include "engine/base/Fields.h"

namespace Halvik::Realtime {
class BufferReader;
class BufferWriter;
} // namespace Halvik::Realtime

/// The kinds of thing that can be bought for a car. The numbers are stored in profiles.
enum class RacerCustomeType : std::uint8_t {
    None,
    Pneumatics,
    Hood,
    Horn,
    Roof,
    Spoiler,
    Vinyl,
    Wheel,
    BodyColor,
    WindowColor,
    LightsColor,
    HoodColor,
    RoofColor,
    SpoilerColor,
    VinylColor,
    RimColor,
    ZeonColor,
    ExhaustColor
};

/// The look of one car. Parts go by the ids of their templates, with 0 for none, and colours by those of the palette.
class RacerCustomData {
public:
    /// The order in which the values are stored. It is not RacerCustomeType: one kind of purchase may fill two slots
    /// (a part and its colour), and the finish, the wheels' offset and their camber have no kind of their own.
    enum class Slot {
        Pneumatics,
        Hood,
        Horn,
        Roof,
        Spoiler,
        Vinyl,
        Wheel,
        BodyColor,
        WindowColor,
        LightsColor,
        HoodColor,
        RoofColor,
        SpoilerColor,
        VinylColor,
        RimColor,
        ColorModel,
        ZeonColor,
        ExhaustColor,
        WheelOffset,
        WheelCamber
    };

    static constexpr int WireSize = 20;

    int Get(Slot slot) const { return di[static_cast<std::size_t>(slot)]; }
    void Set(Slot slot, int value) { di[static_cast<std::size_t>(slot)] = value; }

    /// The front height in the low byte, the rear in the high one.
    std::int16_t Pneumatics() const { return static_cast<std::int16_t>(Get(Slot::Pneumatics)); }
    int Hood() const { return Get(Slot::Hood); }
    int Horn() const { return Get(Slot::Horn); }
    int Roof() const { return Get(Slot::Roof); }
    int Spoiler() const { return Get(Slot::Spoiler); }
    int Vinyl() const { return Get(Slot::Vinyl); }
    int Wheel() const { return Get(Slot::Wheel); }
    int BodyColor() const { return Get(Slot::BodyColor); }
    int WindowColor() const { return Get(Slot::WindowColor); }
    int LightsColor() const { return Get(Slot::LightsColor); }
    int HoodColor() const { return Get(Slot::HoodColor); }
    int RoofColor() const { return Get(Slot::RoofColor); }
    int SpoilerColor() const { return Get(Slot::SpoilerColor); }
    int VinylColor() const { return Get(Slot::VinylColor); }
    int RimColor() const { return Get(Slot::RimColor); }
    int ColorModel() const { return Get(Slot::ColorModel); }
    int ZeonColor() const { return Get(Slot::ZeonColor); }
    int ExhaustColor() const { return Get(Slot::ExhaustColor); }
    int WheelOffset() const { return Get(Slot::WheelOffset); }
    int WheelCamber() const { return Get(Slot::WheelCamber); }

    void SetPneumatics(int value) { Set(Slot::Pneumatics, value); }
    void SetHood(int value) { Set(Slot::Hood, value); }
    void SetHorn(int value) { Set(Slot::Horn, value); }
    void SetRoof(int value) { Set(Slot::Roof, value); }
    void SetSpoiler(int value) { Set(Slot::Spoiler, value); }
    void SetVinyl(int value) { Set(Slot::Vinyl, value); }
    void SetWheel(int value) { Set(Slot::Wheel, value); }
    void SetBodyColor(int value) { Set(Slot::BodyColor, value); }
    void SetWindowColor(int value) { Set(Slot::WindowColor, value); }
    void SetLightsColor(int value) { Set(Slot::LightsColor, value); }
    void SetHoodColor(int value) { Set(Slot::HoodColor, value); }
    void SetRoofColor(int value) { Set(Slot::RoofColor, value); }
    void SetSpoilerColor(int value) { Set(Slot::SpoilerColor, value); }
    void SetVinylColor(int value) { Set(Slot::VinylColor, value); }
    void SetRimColor(int value) { Set(Slot::RimColor, value); }
    void SetColorModel(int value) { Set(Slot::ColorModel, value); }
    void SetZeonColor(int value) { Set(Slot::ZeonColor, value); }
    void SetExhaustColor(int value) { Set(Slot::ExhaustColor, value); }
    void SetWheelOffset(int value) { Set(Slot::WheelOffset, value); }
    void SetWheelCamber(int value) { Set(Slot::WheelCamber, value); }

    /// Ids arrive intact only as multiples of 5 up to 1275, and the horn is not sent.
    void WriteToBuffer(Halvik::Realtime::BufferWriter& buffer) const;
    /// Throws, and changes nothing, when fewer than WireSize bytes are left.
    void ReadFromBuffer(Halvik::Realtime::BufferReader& buffer);

    bool operator==(const RacerCustomData&) const = default;

private:
    static constexpr std::size_t SlotCount = 20;

    /// A record from before the later values existed gets them as 0.
    void AfterRead();

    std::vector<int> di = std::vector<int>(SlotCount);
    HALVIK_RECORD(RacerCustomData, di)
};
