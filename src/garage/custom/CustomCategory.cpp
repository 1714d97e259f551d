/*
 * Maps each kind of change to the slot that stores it, the RacerPresenter getter and setter that
 * show it, its list of choices and its price. The rows hold member pointers, so the screen, the
 * preview, the menu buttons and the package can work on a category with few checks of its type. Of
 * hands out a reference into the constant table, which is why CustomPreview can keep a plain
 * pointer to it.
 */
#include "garage/custom/CustomCategory.h"

#include "data/racers/RacerFactory.h"

namespace {

using Car = RacerPresenter;
using Costs = CustomCategory::Costs;
using Slot = RacerCustomData::Slot;
using Type = RacerCustomeType;

// A vector of ColorModel pointers does not convert to a vector of base pointers, so they are
// copied over one by one to fit the signature of templates.
std::vector<RacerCustomPresenter*> Finishes(int racerId)
{
    const std::vector<ColorModel*> models = RacerFactory::Colors::GetModels(racerId);
    return {models.begin(), models.end()};
}

// None must stay first, because Of falls back to row 0. Apart from None, a row has either cost,
// paid when a change is assigned, or packageCost, whose parts are unlocked first and then fitted
// free. Rows with packageCost need part and templates too, since callers use both after testing
// HasLockedParts alone.
constexpr CustomCategory Categories[] = {
    {.type = Type::None},
    {.type = Type::Pneumatics,
     .part = CustomValue{Slot::Pneumatics, &Car::Pneumatics, &Car::SetPneumatics},
     .cost = &RacerConfig::PneumaticsCost},
    {.type = Type::Hood,
     .part = CustomValue{Slot::Hood, &Car::Hood, &Car::SetHood},
     .color = CustomValue{Slot::HoodColor, &Car::HoodColor, &Car::SetHoodColor},
     .templates = RacerFactory::Hood::GetTemplates,
     .isOptional = true,
     .packageCost = &Costs::hood},
    {.type = Type::Roof,
     .part = CustomValue{Slot::Roof, &Car::Roof, &Car::SetRoof},
     .color = CustomValue{Slot::RoofColor, &Car::RoofColor, &Car::SetRoofColor},
     .templates = RacerFactory::Roof::GetTemplates,
     .isOptional = true,
     .packageCost = &Costs::roof},
    {.type = Type::Spoiler,
     .part = CustomValue{Slot::Spoiler, &Car::Spoiler, &Car::SetSpoiler},
     .color = CustomValue{Slot::SpoilerColor, &Car::SpoilerColor, &Car::SetSpoilerColor},
     .templates = RacerFactory::Spoiler::GetTemplates,
     .isOptional = true,
     .packageCost = &Costs::spoiler},
    {.type = Type::Vinyl,
     .part = CustomValue{Slot::Vinyl, &Car::Vinyl, &Car::SetVinyl},
     .color = CustomValue{Slot::VinylColor, &Car::VinylColor, &Car::SetVinylColor},
     .templates = RacerFactory::Vinyl::GetTemplates,
     .isOptional = true,
     .packageCost = &Costs::vinyl},
    {.type = Type::Wheel,
     .part = CustomValue{Slot::Wheel, &Car::Wheel, &Car::SetWheel},
     .color = CustomValue{Slot::RimColor, &Car::RimColor, &Car::SetRimColor},
     .templates = RacerFactory::Wheel::GetTemplates,
     .packageCost = &Costs::wheel},
    {.type = Type::BodyColor,
     .part = CustomValue{Slot::ColorModel, &Car::ColorModel, &Car::SetColorModel},
     .color = CustomValue{Slot::BodyColor, &Car::BodyColor, &Car::SetBodyColor},
     .templates = Finishes,
     .cost = &RacerConfig::BodyColorCost},
    {.type = Type::WindowColor,
     .color = CustomValue{Slot::WindowColor, &Car::WindowColor, &Car::SetWindowColor},
     .cost = &RacerConfig::WindowColorCost},
    {.type = Type::LightsColor,
     .color = CustomValue{Slot::LightsColor, &Car::LightsColor, &Car::SetLightsColor},
     .cost = &RacerConfig::LightsColorCost},
    {.type = Type::ZeonColor,
     .color = CustomValue{Slot::ZeonColor, &Car::ZeonColor, &Car::SetZeonColor},
     .cost = &RacerConfig::ZeonColorCost},
    {.type = Type::ExhaustColor,
     .color = CustomValue{Slot::ExhaustColor, &Car::ExhaustColor, &Car::SetExhaustColor},
     .cost = &RacerConfig::ExhaustColorCost},
};

} // namespace

// These two stand outside the table because a category has room for one part and one colour, while
// the suspension has three values. CustomPreview adds them itself.
const CustomValue CustomValue::WheelCamber{Slot::WheelCamber, &Car::WheelCamber, &Car::SetWheelCamber};
const CustomValue CustomValue::WheelOffset{Slot::WheelOffset, &Car::WheelOffset, &Car::SetWheelOffset};

const CustomCategory& CustomCategory::Of(RacerCustomeType type)
{
    const CustomCategory* found = std::ranges::find(Categories, type, &CustomCategory::type);
    return found == std::end(Categories) ? Categories[0] : *found;
}
