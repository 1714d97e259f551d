/*
 * Fits the opponents to the player's skill and handles what a race pays out. The constructor turns
 * the stored skill offset into SkillFactor and the nitro factors, which shape the choice of
 * opponents' cars and the delay of their nitros. UpdateSkillOffset moves the stored offset by the
 * gaps in the player's stats, and the next construction picks that up. The reward methods gather
 * into the shared RaceInfo::result, which SetRewardsToProfile then pays into the profile, so they
 * have to run before it.
 */
#include "race/modes/RaceLogic.h"

#include "core/helpers/CoreEx.h"
#include "core/screens/GameManager.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/config/PlayerJourney.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "garage/fuel/FuelSystem.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/rewards/RewardLogic.h"
#include "menus/results/Popup_RaceResult_Offline.h"
#include "race/world/GameMap.h"
#include "services/analytics/GlobalAnalytics.h"

namespace {

constexpr std::string_view RentRemainCountKey = "RaceLogic.RentRemainCount";
constexpr std::string_view MapIndexKey = "Player.Map.Index";
constexpr std::string_view SkyIndexKey = "Player.Sky.Index";

bool HasJourneyReached(PlayerJourney step)
{
    return Profile::Tutorials() >= Extensions::GetTutorialValue(step);
}

/// Steps a stored index on, round and round.
int NextInTurn(std::string_view key, int initial, int count)
{
    const int last = Preferences::GetInt(key, initial);
    // With a count of 3, a stored 1 gives 2 and a stored 2 gives 0. A value out of range also
    // starts again at 0, as after the list has become shorter.
    const int next = last >= 0 && last < count - 1 ? last + 1 : 0;
    Preferences::SetInt(key, next);
    return next;
}

} // namespace

RaceLogic::RaceLogic() : remoteConfig{GlobalConfig::RemoteConfig()}, abTest{remoteConfig.abTest}
{
    // The cap is written back to the profile, so skill gained beyond it is lost, and later defeats
    // count down from the cap.
    Profile::SetSkillOffset(std::min(Profile::SkillOffset(), abTest.skillRange.valueY));
    const auto offsetPerFactor = static_cast<float>(std::max(1, abTest.skillRange.valueX));
    // With 200 points to a factor, an offset of 300 gives 1.5. A negative offset gives 0, which
    // also keeps the square root below valid.
    SkillFactor = std::max(0.0f, static_cast<float>(Profile::SkillOffset()) / offsetPerFactor);
    // The root makes early skill count most: a factor of 0.25 already adds 0.5, while 1 adds 1.
    BotNitrosFactor = std::max(0.0f, abTest.botNitroFactor.FloatValue() + std::sqrt(SkillFactor));
    BotNitrosRush = abTest.botNitroRush.FloatValue();
    BotNitrosTrafficFactor = abTest.botNitroTrafficFactor.FloatValue();
}

Shared<PlayerData> RaceLogic::OnCreateBotData(int index, int playerScore, int playerRacerId, int playerPower)
{
    const std::string name = GlobalFactory::GetRandomName();
    // Drawn from the shared generator, so an opponent's standing varies between meetings although
    // its name seeds the car.
    const Standing standing = DrawStandingNear(playerScore, Random::Shared());

    // Seeded by the name, so that an opponent met again drives a familiar car.
    Random generator{GetSeedFromName(name)};
    const int targetPower = playerPower + ComputePowerOffset(index);
    const int groupId = RacerFactory::Racer::GetConfig(playerRacerId)->GroupId();
    // 40 without skill, 65 at a factor of 0.5 and 90 at 1.
    const int searchStep = RoundToInt(40 + SkillFactor * 50);
    const int racerId = RacerFactory::Racer::SelectRacer(&generator, targetPower, targetPower, groupId, searchStep);
    const RacerProfile racer = *RacerFactory::Racer::CreateRandomRacerProfile(racerId, targetPower, &generator);

    return std::make_shared<PlayerData>(name, PickAvatar(index), standing.score, standing.leagueRank, racer);
}

void RaceLogic::OnStarted()
{
    RaceInfo::leagues.startLeague = Profile::League();
    FuelSystem::Compute(-1);
    Log::Info("[RaceLogic] SkillOffset{} SkillFactor:{} NitrosFactor:{} NitrosRush:{} NitrosTrafficFactor:{}",
              Profile::SkillOffset(), SkillFactor, BotNitrosFactor, BotNitrosRush, BotNitrosTrafficFactor);
}

float RaceLogic::GetBotNitrosDelay(float baseMin, float baseMax)
{
    // With a configured delay of 4, a factor of 0 adds 4 and a factor of 0.5 adds 2. Above 1 the
    // handicap turns negative and shortens the delay, hence the floor at 0.
    const float handicap = (1 - SkillFactor) * static_cast<float>(abTest.botNitroDelay.value);
    return std::max(0.0f, Random::Shared().Float(baseMin, baseMax) + handicap);
}

void RaceLogic::OnFinished(bool) {}

void RaceLogic::OnDisplayResult(Action onExit)
{
    Base::gameManager()->OpenPopup<Popup_RaceResult_Offline>()->Setup(std::move(onExit));
}

void RaceLogic::OnDisplayReward(Action nextTask)
{
    // The next task has to run even when there is nothing to show, or the flow would stop here.
    if (!RaceInfo::result.rewards.Exist())
        return CoreEx::SafeInvoke(nextTask);

    GlobalAnalytics::FTUE_RaceMode(RaceInfo::mode, "rewarding");
    if (RaceInfo::IsLeagues() && RaceInfo::Player->stats.IsWinner())
        Popup_Rewards::ShowLootbox();
    // The mode is copied now, because the next task runs before the second report and may change
    // RaceInfo::mode.
    Popup_Rewards::Display(RaceInfo::result.rewards, [nextTask = std::move(nextTask), mode = RaceInfo::mode] {
        CoreEx::SafeInvoke(nextTask);
        GlobalAnalytics::FTUE_RaceMode(mode, "rewarded");
    });
}

int RaceLogic::GetSeedFromName(std::string_view name)
{
    // Each UTF-16 unit is weighted by its place, so the order of letters matters: "ab" gives 97 +
    // 2 * 98 = 293 and "ba" gives 292. Unsigned sums wrap round on long names instead of
    // overflowing.
    uint32_t seed = 0;
    uint32_t position = 0;
    for (const char16_t unit : Text::ToUtf16(name))
        seed += ++position * unit;
    return static_cast<int>(seed);
}

int RaceLogic::ComputePowerOffset(int index) const
{
    switch (index) {
    case 0:
        return abTest.botPower0.value;
    case 1:
        return abTest.botPower1.value;
    case 2:
        return abTest.botPower2.value;
    // The fourth opponent and all later ones share this offset.
    default:
        return abTest.botPower3.value;
    }
}

void RaceLogic::UpdateSkillOffset(float winFactor, float loseFactor)
{
    const RaceInfo::Stats& stats = RaceInfo::Player->stats;
    // A racer in midfield has a gap on both sides, so the one ahead is tested first and counts as
    // a defeat. With both factors at 0.5, being 20 metres behind the next racer costs 10 points,
    // and leading by 20 metres earns 10. Without a gap on either side the offset stays.
    if (stats.playerForwardDistance > 0)
        Profile::SetSkillOffset(Profile::SkillOffset() - RoundToInt(stats.playerForwardDistance * loseFactor));
    else if (stats.playerBehindDistance > 0)
        Profile::SetSkillOffset(Profile::SkillOffset() + RoundToInt(stats.playerBehindDistance * winFactor));
    Log::Info("[RaceLogic] UpdateSkillOffset behind:{} forward:{} SkillOffset:{}", stats.playerBehindDistance,
              stats.playerForwardDistance, Profile::SkillOffset());
}

void RaceLogic::SetRewardsToProfile()
{
    RaceInfo::Result::Reward& rewards = RaceInfo::result.rewards;
    // The flag is raised before anything is granted, so a second call pays nothing.
    if (std::exchange(rewards.consumed, true))
        return;
    Profile::Grant(GlobalAnalytics::Convert(RaceInfo::mode), GlobalAnalytics::reward, rewards.gems,
                   rewards.TotalCoins());
    for (const auto& card : rewards.cards)
        Profile::Racers::AddCards(card.id, card.count);
    for (const auto& custom : rewards.customs)
        Profile::Racers::AddCustome(custom.type, custom.racerId, custom.id);
}

int RaceLogic::ComputeScoreFromPower(int group, int power)
{
    // Each group has a line, power = x * score + y, which is solved here for the score: with x = 2
    // and y = 100, a power of 300 gives 100. A group outside the table takes the entry at its
    // nearer end.
    const Vec2 line = ClampedAt(GlobalConfig::Race().bots.powers, group);
    return RoundToInt((static_cast<float>(power) - line.y) / line.x);
}

uint8_t RaceLogic::SelectNextMapSequential()
{
    if (!HasJourneyReached(PlayerJourney::home_league))
        return 0;
    // The turn starts from map 0, the one given until now, so the first pick is map 1 if there is
    // one.
    return static_cast<uint8_t>(NextInTurn(MapIndexKey, 0, GameMap::RaceMapCount()));
}

uint8_t RaceLogic::SelectNextSky()
{
    if (!HasJourneyReached(PlayerJourney::home_stairyraces))
        return RaceInfo::Specifications::Day;
    // Starting from -1 makes the first pick index 0. The turn runs over places in the table, not
    // over sky ids, so a sky can come up several times in a round.
    return ConvertSkyIndexToSkyId(NextInTurn(SkyIndexKey, -1, SkyIndexCount));
}

uint8_t RaceLogic::ConvertSkyIndexToSkyId(int index)
{
    using enum RaceInfo::Specifications::Sky;
    // Plain day holds four of the ten places and plain night two; each rain or snow sky holds one.
    constexpr std::array<uint8_t, SkyIndexCount> Skies{Day, DayRain, Night, Day, NightRain,
                                                       Day, DaySnow, Night, Day, NightSnow};
    return index >= 0 && index < SkyIndexCount ? Skies[index] : uint8_t{Day};
}

int RaceLogic::RentRemainCount()
{
    return Preferences::GetInt(RentRemainCountKey, GlobalConfig::RentCar().racerInterval);
}

void RaceLogic::SetRentRemainCount(int value)
{
    // A negative value starts the count again at the configured interval, which is also what a
    // count never stored reads as.
    Preferences::SetInt(RentRemainCountKey, value < 0 ? GlobalConfig::RentCar().racerInterval : value);
}

RaceLogic::Standing RaceLogic::DrawStandingNear(int playerScore, Random& generator)
{
    constexpr int Spread = 50;
    // The score may be another player's, and so anything at all.
    const auto drawNear = [&](int value) {
        // Added as a double, since an int near its limit would overflow with the spread.
        return TruncateToInt(static_cast<double>(value) + generator.Int(-Spread, Spread));
    };
    return {.score = drawNear(playerScore), .leagueRank = drawNear(Profile::Rank())};
}

int RaceLogic::PickAvatar(int index) const
{
    const auto second = static_cast<int>(Time::UtcMilliseconds() / 1000 % 60);
    // For an index from 0 up, the result lies between 1 and the last avatar. With 20 avatars, at
    // second 58 index 0 gets 116 % 20 + 1 = 17 and index 1 gets 19.
    return (index + second) * 2 % std::max(1, remoteConfig.avatar.last) + 1;
}

Shared<PlayerData> RaceLogic::CreateCharacterData(const StoryCharacter& character, Standing standing,
                                                  const RacerProfile& racer)
{
    return std::make_shared<PlayerData>(character.NickName(), PlayerData::AvatarOfCharacter(character.Id()),
                                        standing.score, standing.leagueRank, racer);
}

void RaceLogic::ScaleBotNitros(float factor)
{
    // The factors change in place, so calls multiply: scaling twice by 0.5 leaves a quarter.
    BotNitrosFactor *= factor;
    BotNitrosTrafficFactor *= factor;
}

void RaceLogic::UpdateSkillOffsetAsUsual() const
{
    UpdateSkillOffset(abTest.skillFactors.FloatValueX(), abTest.skillFactors.FloatValueY());
}

void RaceLogic::KeepScore()
{
    RaceInfo::result.startScore = Profile::Score();
    RaceInfo::result.rewardScore = 0;
}

void RaceLogic::AddFreeDriveReward()
{
    const auto& rows = GlobalConfig::RemoteConfig().freeDrive.rewards;
    // An empty table has no row to clamp to. In any other, a rank past the end takes the last row,
    // so the table may be shorter than the field.
    if (rows.empty())
        return;
    const auto& row = ClampedAt(rows, RaceInfo::Player->stats.playerRank);
    RewardLogic::AddRewards(RaceInfo::result.rewards, row.racerCardChance, row.customeChance, row.gemChance, row.gems,
                            row.coins, GlobalConfig::Probabilities().rewardRacerParam);
}

void RaceLogic::AddEffortReward()
{
    const RaceInfo::PlayerInfo& player = *RaceInfo::Player;
    if (player.data)
        RewardLogic::AddHandlingReward(RaceInfo::result.rewards, player.stats,
                                       std::make_shared<RacerProfile>(player.data->RacerProfile));
}

void RaceLogic::CountRace()
{
    // This is the count that HasJourneyReached compares, so a call here can open the turns of maps
    // and skies.
    Profile::SetTutorials(Profile::Tutorials() + 1);
    Profile::SetTotalRaces(Profile::TotalRaces() + 1);
}
