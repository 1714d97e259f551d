/*
 * Runs a league race from bot creation to league points. Creating bots counts them, and that count
 * later decides whether the race tunes the skill offset. OnStarted notes the league at the start,
 * and OnFinished may lower it before reading both prizes and points from it. A rented car eases
 * the race twice, through weaker bots and through scaled nitro.
 */
#include "race/modes/RaceLogic_League.h"

#include "core/screens/GameManager.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/server/Network.h"
#include "garage/rewards/RewardLogic.h"
#include "menus/results/Popup_RaceResult_Online.h"

namespace {

constexpr int LastPlace = 3;
// Compared with the number of bots created, not with those who ended up driving.
constexpr int FullFieldOfBots = 3;

/// A rented car is a taste of what is to come, so its race is meant to be won.
constexpr float RentCarNitroFactor = 0.5f;
constexpr int RentCarLevelHandicap = 4;

// Builds a new opponent and leaves the given one as it was. Levels stop at zero, so 7 becomes 3
// and 3 becomes 0; steering is not lowered.
Shared<PlayerData> Weakened(const PlayerData& bot)
{
    const auto lowered = [](int level) { return std::max(0, level - RentCarLevelHandicap); };
    RacerProfile racer = bot.RacerProfile;
    racer.Level().SetSpeed(lowered(racer.Level().Speed()));
    racer.Level().SetNitro(lowered(racer.Level().Nitro()));
    racer.Level().SetBody(lowered(racer.Level().Body()));
    return std::make_shared<PlayerData>(bot.Name, bot.Avatar, bot.Score, bot.LeagueRank, racer);
}

void AddPrizes(int league, int place)
{
    // Without a configured table there is nothing to look up, and the race simply pays no prizes.
    if (GlobalConfig::Leagues::RaceRewards().empty())
        return;
    const auto& prizes = GlobalConfig::Leagues::GetRaceReward(league);
    RewardLogic::AddRewards(RaceInfo::result.rewards, prizes.cardChance[place], prizes.customeChance[place],
                            prizes.gemChance[place], prizes.gems[place], prizes.coins[place], prizes.cardsParam);
}

} // namespace

Shared<PlayerData> RaceLogic_League::OnCreateBotData(int index, int playerScore, int playerRacerId, int playerPower)
{
    ++botCount;
    const Shared<PlayerData> bot = RaceLogic::OnCreateBotData(index, playerScore, playerRacerId, playerPower);
    return RaceInfo::leagues.isRentCar ? Weakened(*bot) : bot;
}

void RaceLogic_League::OnStarted()
{
    if (RaceInfo::leagues.isRentCar)
        ScaleBotNitros(RentCarNitroFactor);
    RaceLogic::OnStarted();
    SetRentRemainCount(RentRemainCount() - 1);
    // Noted before the race can change the score, so the result keeps the value it started from.
    RaceInfo::result.startScore = Profile::Score();
    startLeague = RaceInfo::leagues.startLeague;
}

void RaceLogic_League::OnFinished(bool cancelled)
{
    // Comes before a cancelled race has its place overwritten below. With fewer than three bots
    // created, the offset stays as it is.
    if (botCount == FullFieldOfBots)
        UpdateSkillOffsetAsUsual();
    // Places count from 0, so 3 is the fourth and last. A cancelled race then goes through the
    // same settlement as any other.
    if (cancelled)
        RaceInfo::Player->stats.playerRank = LastPlace;

    // Nobody earns a high league's prizes against the slow cars of a low one.
    if (const int group = Profile::Racers::CurrentGroup();
        group < GlobalConfig::Leagues::GetInfo(startLeague).startGroup)
        startLeague = group;

    // The place indexes the prize and score tables, so it is held within 0 to 3.
    const int place = Clamp(RaceInfo::Player->stats.playerRank, 0, LastPlace);
    AddPrizes(startLeague, place);
    CountRace();
    SetRewardsToProfile();

    RaceInfo::result.rewardScore = GlobalConfig::Leagues::GetInfo(startLeague).positionScores[place];
    // League points go to the server on their own path, apart from the rewards credited above.
    Network::AddScore(RaceInfo::result.rewardScore);
}

void RaceLogic_League::OnDisplayResult(Action onExit)
{
    Base::gameManager()->OpenPopup<Popup_RaceResult_Online>()->Setup(std::move(onExit));
}
