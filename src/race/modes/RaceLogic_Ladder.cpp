/*
 * Builds ladder races whose opponents take their strength from the level, not from the player's
 * power. The base constructor draws the level from a seeded generator, and the bots' standing and
 * choice of car continue from that generator, so they depend on the draws made before. A win
 * raises the stored counter first, yet SettleLevel still pays the level drawn at construction.
 */
#include "race/modes/RaceLogic_Ladder.h"

#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"

namespace {

constexpr int BaseDuration = 40;
constexpr int NamesPerLevel = 3;

// How far from the level's power a stock car may lie; upgrades make up what it lacks.
constexpr int StockPowerBelow = 300;
constexpr int StockPowerAbove = 50;

} // namespace

RaceLogic_Ladder::RaceLogic_Ladder(int profileLevel)
    : RaceLogic_SequentialRaces{profileLevel, GlobalConfig::RemoteConfig().stairyRaces, BaseDuration}
{
}

Shared<PlayerData> RaceLogic_Ladder::OnCreateBotData(int index, int playerScore, int, int)
{
    // Each level starts three names further on: level 5 uses numbers 15, 16 and 17 for its first
    // three bots, and level 6 starts at 18.
    const std::string name = GlobalFactory::GetPlayerName(botCount++ + Profile::StairyRaceLevel() * NamesPerLevel);
    const Standing standing = DrawStandingNear(playerScore, randomer);
    const int power = ComputeOpponentPower(levelInfo.level, levelInfo.difficulty);
    // For a level power of 1000, stock cars from 700 to 1050 are asked for.
    const int racerId = RacerFactory::Racer::SelectRacer(&randomer, power - StockPowerBelow, power + StockPowerAbove);
    const RacerProfile racer = *RacerFactory::Racer::CreateRandomRacerProfile(racerId, power);
    return std::make_shared<PlayerData>(name, PickAvatar(index), standing.score, standing.leagueRank, racer);
}

void RaceLogic_Ladder::OnFinished(bool cancelled)
{
    if (cancelled)
        return;
    if (RaceInfo::Player->stats.IsWinner())
        Profile::SetStairyRaceLevel(Profile::StairyRaceLevel() + 1);
    SettleLevel();
}

int RaceLogic_Ladder::ComputeOpponentPower(int level, int difficulty) const
{
    const auto& config = remoteConfig.stairyRaces;
    return config.powerBase + level * config.powerLevelRatio + difficulty * config.powerDifficultyRatio;
}
