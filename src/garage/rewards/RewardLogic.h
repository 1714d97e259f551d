#pragma once

#include "data/racers/RacerProfile.h"
#include "race/RaceInfo.h"

class RacerCustomPresenter;

/// Builds rewards: which car a card is for, which part is won, and what good driving pays. It draws from the shared
/// generator and credits nothing.
namespace RewardLogic {

using Reward = RaceInfo::Result::Reward;

/// The kinds of part that can be won.
inline constexpr std::array PartKinds{RacerCustomeType::Hood, RacerCustomeType::Roof, RacerCustomeType::Spoiler,
                                      RacerCustomeType::Vinyl, RacerCustomeType::Wheel};

/// The coins, and by their chances in percent the gems, a card, and a part for the selected car.
void AddRewards(Reward& destination, int racerCardChance, int customeChance, int gemChance, int gems, int coins,
                Vec2i racerCardChanceParam);
/// Single cards, each leaning further along the catalogue than the one before.
void AddRacerCard(Reward& destination, int count);
void AddRacerCard(Reward& destination, int racerId, int count);
/// Parts for one car, which is drawn when racerId is 0 or less.
void AddRacerCcustom(Reward& destination, int count, int racerId);
/// Sets the coins for the race's feats, and for the upgrades and the look of the car that was driven.
void AddHandlingReward(Reward& destination, const RaceInfo::Stats& stats, const Shared<RacerProfile>& racerData);

/// A car near the next one to unlock: the offset moves the centre along the catalogue.
int SelectRacerIdReward(int offset, int radius);
inline int SelectRacerIdReward(Vec2i param)
{
    return SelectRacerIdReward(param.x, param.y);
}

/// The parts of one of PartKinds that fit the car; none for any other kind.
std::vector<RacerCustomPresenter*> GetPartTemplates(RacerCustomeType type, int racerId);
/// A part of any kind. Its type is None when the car takes no part of the kind that was drawn.
Reward::RacerCustom GetCustomReward(int racerId);
/// One of the templates: one that the player lacks, while there is any.
Reward::RacerCustom FindCustomReward(RacerCustomeType type, int racerId,
                                     const std::vector<RacerCustomPresenter*>& templates);

/// In the catalogue; the last index when every later car is unlocked.
int FindIndexOfFirstlockedRacerAfterSelected();

} // namespace RewardLogic
