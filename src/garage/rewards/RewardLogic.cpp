/*
 * Draws cars and parts by chance, works out driving coins, and writes the results into the
 * caller's Reward. Cars come from SelectRacerIdReward, which centres its draw on an index from the
 * profile. Parts go from GetCustomReward through GetPartTemplates to FindCustomReward, which
 * prefers what the player lacks. As nothing is unlocked along the way, several draws for one
 * Reward see the same profile and can give the same part twice.
 */
#include "garage/rewards/RewardLogic.h"

#include "core/helpers/CoreEx.h"
#include "core/helpers/Utilities.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "services/analytics/GlobalAnalytics.h"

#include <algorithm>

namespace RewardLogic {
namespace {

// Keeps some spread in the draw when the remote percentage shrinks the radius to almost nothing.
constexpr int SmallestRadius = 2;
constexpr int CardRadius = 8;
/// Parts lean towards the cars that the player already drives.
constexpr Vec2i PartRacerParam{-4, 12};

int CatalogueSize()
{
    return static_cast<int>(RacerFactory::Racer::All().size());
}

int CountChangedValues(const RacerProfile& racer)
{
    const Ref<RacerConfig> config = RacerFactory::Racer::GetConfig(racer.Id());
    // A car without a configuration has no stock look to compare with, so it counts as unchanged.
    if (!config)
        return 0;
    const RacerCustomData stock = config->DefaultRacerCustom();
    int changed = 0;
    // WheelCamber is included and ends the loop, so a slot placed after it in the enum would not
    // be counted.
    for (int index = 0; index <= static_cast<int>(RacerCustomData::Slot::WheelCamber); ++index) {
        const auto slot = static_cast<RacerCustomData::Slot>(index);
        if (racer.Custom().Get(slot) != stock.Get(slot))
            ++changed;
    }
    return changed;
}

} // namespace

// Each chance has a roll of its own, so one call can give everything or just the coins, which need
// no roll.
void AddRewards(Reward& destination, int racerCardChance, int customeChance, int gemChance, int gems, int coins,
                Vec2i racerCardChanceParam)
{
    destination.coins += coins;
    if (Random::Shared().Percent() < gemChance)
        destination.gems += gems;
    // Appended without looking for the same car, so a Reward can hold two entries for it.
    // Popup_Rewards::AddRacerCard joins them for display.
    if (Random::Shared().Percent() < racerCardChance)
        destination.cards.push_back({.id = SelectRacerIdReward(racerCardChanceParam), .count = 1});
    // The entry is added even when its type is None; Popup_Rewards::AddCustomCard skips such a
    // part.
    if (Random::Shared().Percent() < customeChance)
        destination.customs.push_back(GetCustomReward(Profile::Racers::CurrentId()));
}

void AddRacerCard(Reward& destination, int count)
{
    // A count of 3 draws around offsets 1, 2 and 3. Cards that fall on the same car are merged
    // into one entry.
    for (int offset = 1; offset <= count; ++offset)
        AddRacerCard(destination, SelectRacerIdReward(offset, CardRadius), 1);
}

void AddRacerCard(Reward& destination, int racerId, int count)
{
    const auto entry = std::ranges::find(destination.cards, racerId, &Reward::RacerCard::id);
    if (entry == destination.cards.end())
        destination.cards.push_back({.id = racerId, .count = count});
    else
        entry->count += count;
}

void AddRacerCcustom(Reward& destination, int count, int racerId)
{
    for (int part = 0; part < count; ++part) {
        // The drawn id is kept in racerId, so the draw happens on the first pass only and all
        // parts are for the same car.
        if (racerId <= 0)
            racerId = SelectRacerIdReward(PartRacerParam);
        destination.customs.push_back(GetCustomReward(racerId));
    }
}

void AddHandlingReward(Reward& destination, const RaceInfo::Stats& stats, const Shared<RacerProfile>& racerData)
{
    // Leaves all three coin fields as they were.
    if (!racerData)
        return;
    const Config::Models::EffortRewards& rates = GlobalConfig::Race().effortRewards;
    const int feats = stats.totalOutpaces * rates.outpaceRatio +
                      stats.totalOutpacesPerfect * rates.outpacePerfectRatio +
                      stats.totalNitroBoosts * rates.nitroBoostsRatio;
    const int lead = RoundToInt(stats.playerBehindDistance * static_cast<float>(rates.distanceRatio));
    // Crashes can use up the coins but not make a debt: 120 for feats and 30 for the lead, less 2
    // crashes at 25, give 100, while 7 crashes give 0.
    destination.handlingCoins = std::max(0, feats + lead - stats.totalCrashes * rates.crashRatio);

    const RacerLevelData& levels = racerData->Level();
    destination.upgradeCoins =
        rates.upgradeRatio * (levels.Speed() + levels.Nitro() + levels.Steering() + levels.Body());
    destination.customizationCoins = rates.customizationRatio * CountChangedValues(*racerData);
}

int SelectRacerIdReward(int offset, int radius)
{
    const int percent = GlobalAnalytics::GetRemoteConfig("rwrd_rcr_rd", 100);
    // Whole-number arithmetic: a radius of 8 at 50 percent gives 4, and at 10 percent gives 0,
    // which is raised to 2.
    const int reach = std::max(SmallestRadius, radius * percent / 100);
    const int center = Profile::Racers::FindLastLockedIndex() + offset;
    return RacerFactory::Racer::GetConfigByIndex(Halvik::Utilities::SelectProbability(CatalogueSize(), center, reach))
        ->Id();
}

std::vector<RacerCustomPresenter*> GetPartTemplates(RacerCustomeType type, int racerId)
{
    // Needs a case for each entry of PartKinds. A kind without one has no templates, so drawing it
    // would yield a part of type None.
    switch (type) {
    case RacerCustomeType::Hood:
        return RacerFactory::Hood::GetTemplates(racerId);
    case RacerCustomeType::Roof:
        return RacerFactory::Roof::GetTemplates(racerId);
    case RacerCustomeType::Spoiler:
        return RacerFactory::Spoiler::GetTemplates(racerId);
    case RacerCustomeType::Vinyl:
        return RacerFactory::Vinyl::GetTemplates(racerId);
    case RacerCustomeType::Wheel:
        return RacerFactory::Wheel::GetTemplates(racerId);
    default:
        return {};
    }
}

Reward::RacerCustom GetCustomReward(int racerId)
{
    // The kind is drawn before it is known whether the car has parts of it, and there is no second
    // draw.
    const RacerCustomeType kind = WrappedAt(PartKinds, Random::Shared().Percent());
    return FindCustomReward(kind, racerId, GetPartTemplates(kind, racerId));
}

Reward::RacerCustom FindCustomReward(RacerCustomeType type, int racerId,
                                     const std::vector<RacerCustomPresenter*>& templates)
{
    if (templates.empty())
        return {};
    // A copy, since the full list is needed again when the player lacks nothing. Then a part
    // already owned is given.
    std::vector<RacerCustomPresenter*> lacking = templates;
    std::erase_if(lacking, [&](const auto* part) { return Profile::IsUnlockedCustom(type, racerId, part->Id()); });
    return {.type = type, .id = CoreEx::RandomOne(lacking.empty() ? templates : lacking)->Id(), .racerId = racerId};
}

int FindIndexOfFirstlockedRacerAfterSelected()
{
    const auto& catalogue = RacerFactory::Racer::All();
    const auto selected = std::ranges::find(catalogue, Profile::Racers::CurrentId(), &RacerConfig::Id);
    // The search begins at the selected car itself, or at 0 if it is not in the catalogue.
    int index = selected == catalogue.end() ? 0 : static_cast<int>(selected - catalogue.begin());
    // Stops at the last index without testing it. With 3 selected, 3 and 4 unlocked and 5 locked,
    // the result is 5.
    while (index < CatalogueSize() - 1 && Profile::Racers::IsUnlocked(catalogue[index]->Id()))
        ++index;
    return index;
}

} // namespace RewardLogic
