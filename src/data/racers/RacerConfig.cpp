/*
 * Turns a car's row of RacerGlobalConfigs into stats, powers and prices. OnLoaded derives the id
 * from the asset's name and looks the row up; the formulas then reach it through Row, which throws
 * when there is none. Levels are clamped to the limit of the car's class before they index the
 * shared upgrade tables. The four stats meet in ComputePower, and the costs are ratios of the
 * car's price.
 */
#include "data/racers/RacerConfig.h"

#include "core/helpers/CoreEx.h"
#include "data/config/GlobalConfig.h"
#include "data/config/NamedId.h"

HALVIK_REGISTER(RacerConfig)

namespace {

struct Group {
    const char* label;
    int maxUpgradeLevel;
};

// Indexed by group id, so the order matters: 0 is D and 4 is S. A class S car at its top level
// reads index 13, so the upgrade tables need 14 entries for it.
constexpr std::array<Group, 5> Groups{{{"D", 5}, {"C", 8}, {"B", 10}, {"A", 12}, {"S", 13}}};
constexpr Group UnknownGroup{"N", 5};

/// Not quite 1 / 3.6, and every power depends on the difference.
constexpr float KilometresAnHour = 0.277778f;
constexpr float DisplaySpeedBase = 80;
constexpr float DisplaySpeedFactor = 70;
constexpr float FullBody = 10;

// Ids of the palette, and the plain finish.
constexpr int White = 10;
// Colour ids are multiples of 5 because they are divided by 5 to travel in one byte: 70 is sent as
// 14.
constexpr int Ice = 70;
constexpr int Black = 80;
constexpr int PlainFinish = 1;

const Group& GroupOf(int groupId)
{
    return groupId >= 0 && groupId < std::ssize(Groups) ? Groups[groupId] : UnknownGroup;
}

const Config::Models::RacerCosts& Costs()
{
    return GlobalConfig::Shop().racerCosts;
}

} // namespace

void RacerConfig::OnLoaded()
{
    // The file name must be kept before SetName replaces it with the one that players see, and the
    // id is read from it too. Without a row the asset keeps its old name.
    fileName = Name();
    id = IdOfName(fileName);
    data = RacerGlobalConfigs::GetConfig(id);
    if (data)
        SetName(data->name);
}

const RacerGlobalConfigs::Racer& RacerConfig::Row() const
{
    if (!data)
        throw DataError{Name() + " has no row in RacerGlobalConfigs"};
    return *data;
}

std::string RacerConfig::GetGroupLabel(int group)
{
    return GroupOf(group).label;
}

int RacerConfig::MaxUpgradeLevel() const
{
    return GroupOf(GroupId()).maxUpgradeLevel;
}

float RacerConfig::ComputeSpeed(int level) const
{
    // Base and upgrade are added before the conversion: 20 and 16 make 36, which is about 10
    // metres a second.
    return (Row().speedBaseValue + RacerGlobalConfigs::Data().speedUpgradeValue.at(ClampLevel(level))) *
           KilometresAnHour;
}

int RacerConfig::ComputeDisplaySpeed(int level) const
{
    // A computed speed of 2 shows as 80 + 140 = 220; fractions are dropped.
    return FloorToInt(DisplaySpeedBase + ComputeSpeed(level) * DisplaySpeedFactor);
}

float RacerConfig::ComputeNitro(int level) const
{
    return Row().nitroBaseValue + RacerGlobalConfigs::Data().nitroUpgradeValue.at(ClampLevel(level));
}

float RacerConfig::ComputeSteering(int level) const
{
    return Row().steeringBaseValue + RacerGlobalConfigs::Data().steeringUpgradeValue.at(ClampLevel(level));
}

float RacerConfig::ComputeBody(int level) const
{
    // Relative to the class, so level 4 gives 5 in class C, which has 8 levels, but 8 in class D,
    // which has 5.
    return FullBody * (static_cast<float>(ClampLevel(level)) / static_cast<float>(MaxUpgradeLevel()));
}

int RacerConfig::ComputePower(int speedLevel, int nitroLevel, int steeringLevel, int bodyLevel) const
{
    const RacerGlobalConfigs::ConfigData& ratios = RacerGlobalConfigs::Data();
    // Rounded once, after the sum. Single precision sums depend on the order of their terms, so
    // regrouping them could tip a result over a rounding boundary and make it differ from another
    // player's.
    return RoundToInt(
        ComputeNitro(nitroLevel) * ratios.nitroPowerRatio + ComputeSpeed(speedLevel) * ratios.speedPowerRatio +
        ComputeSteering(steeringLevel) * ratios.steeringPowerRatio + ComputeBody(bodyLevel) * ratios.bodyPowerRatio);
}

int RacerConfig::ComputePower(const RacerLevelData& levels) const
{
    return ComputePower(levels.Speed(), levels.Nitro(), levels.Steering(), levels.Body());
}

int RacerConfig::MinPower() const
{
    return ComputePower(0, 0, 0, 0);
}

int RacerConfig::MaxPower() const
{
    const int top = MaxUpgradeLevel();
    return ComputePower(top, top, top, top);
}

int RacerConfig::AveragePower() const
{
    // The midpoint of the two extremes, not a mean over the levels; a half is dropped, so 100 and
    // 205 give 152.
    return (MinPower() + MaxPower()) / 2;
}

int RacerConfig::GemCost(float ratio) const
{
    return RoundToInt(ratio * static_cast<float>(Price()));
}

int RacerConfig::BodyColorCost() const
{
    return GemCost(Costs().bodyColorCostRatio);
}

int RacerConfig::WindowColorCost() const
{
    return GemCost(Costs().windowColorCostRatio);
}

int RacerConfig::LightsColorCost() const
{
    return GemCost(Costs().lightColorCostRatio);
}

int RacerConfig::PneumaticsCost() const
{
    return GemCost(Costs().pneumaticsCostRatio);
}

int RacerConfig::UpgradeCost(float ratio, int level) const
{
    const auto priceInCoins = static_cast<float>(Price() * GlobalConfig::Shop().gemToCoin);
    // A price of 200 gems at 10 coins each, with ratios of 0.5 and 0.1, costs 100 coins. The top
    // level has a price here as well, and higher levels get the same one.
    return RoundToInt(ratio * priceInCoins * Costs().upgradeCostsRatio.at(ClampLevel(level)));
}

int RacerConfig::UpgradeCostSpeed(int level) const
{
    return UpgradeCost(Costs().speedUpgradeCostRatio, level);
}

int RacerConfig::UpgradeCostNitro(int level) const
{
    return UpgradeCost(Costs().nitroUpgradeCostRatio, level);
}

int RacerConfig::UpgradeCostSteering(int level) const
{
    return UpgradeCost(Costs().steeringUpgradeCostRatio, level);
}

int RacerConfig::UpgradeCostBody(int level) const
{
    return UpgradeCost(Costs().bodyUpgradeCostRatio, level);
}

RacerCustomData RacerConfig::DefaultRacerCustom() const
{
    // Starts with every slot at 0, so the hood, horn, roof, spoiler and vinyl parts that are not
    // set below stay absent.
    RacerCustomData custom;
    custom.SetWheel(defaultWheelId);
    custom.SetBodyColor(defaultBodyColorId);
    // Roof, spoiler and hood have colours of their own and must follow the body for the car to be
    // in one colour.
    custom.SetRoofColor(defaultBodyColorId);
    custom.SetSpoilerColor(defaultBodyColorId);
    custom.SetHoodColor(defaultBodyColorId);
    custom.SetRimColor(White);
    custom.SetVinylColor(White);
    custom.SetWindowColor(Ice);
    custom.SetLightsColor(Ice);
    custom.SetZeonColor(Black);
    // Front and rear height are both 1, packed into one value as 257.
    custom.SetPneumatics(CoreEx::ToShort(1, 1));
    custom.SetColorModel(PlainFinish);
    return custom;
}

std::vector<EditorTools::ObjectInfo> RacerConfig::GetInfo() const
{
    EditorTools::ObjectInfo icon{"RacerIcons/HalfSize", halfIcon};
    icon.anywhere = true;
    return {icon};
}
