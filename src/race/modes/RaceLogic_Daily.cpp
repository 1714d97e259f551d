/*
 * Draws one duel a day and keeps it in the preferences. The constructor reuses the saved level
 * when its day matches and otherwise draws and saves a new one, so later changes to the player's
 * level or car don't alter today's race. OnFinished adds cards and kits before SettleLevel,
 * because that is where the whole result is credited.
 */
#include "race/modes/RaceLogic_Daily.h"

#include "core/storage/PrefsEx.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "garage/rewards/RewardLogic.h"
#include "garage/timers/TimerManager.h"

RaceLogic_Daily::RaceLogic_Daily()
{
    constexpr std::string_view DataKey = "RaceLogic.Daily.Data";
    auto data = Halvik::PrefsEx::GetObject<Data>(DataKey);
    // A win raises DailyRaceLevel, so drawing again on the same day would give a different level.
    // The saved day prevents that.
    if (const int today = CurrentDay(); data.lastDay != today) {
        data = {today, CreateLevelInfo(Profile::DailyRaceLevel(), today)};
        Halvik::PrefsEx::SetObject(DataKey, data);
    }
    levelInfo = data.info;
}

// Difficulty 1 and level 2 give a score of 1234 + 246 + 1000 = 2480 and a rank of 4 + 6 + 356 =
// 366.
Shared<PlayerData> RaceLogic_Daily::OnCreateBotData(int, int, int, int)
{
    // Made-up figures that climb with the levels.
    const Standing standing{.score = levelInfo.difficulty * 1234 + levelInfo.level * 123 + 1000,
                            .leagueRank = levelInfo.difficulty * 4 + levelInfo.level * 3 + 356};
    return CreateCharacterData(*GlobalFactory::Characters::Load(levelInfo.characterId), standing, levelInfo.racer);
}

void RaceLogic_Daily::OnFinished(bool cancelled)
{
    if (cancelled)
        return;
    if (RaceInfo::Player->stats.IsWinner()) {
        constexpr int AnyRacer = 0;
        Profile::SetDailyRaceLevel(Profile::DailyRaceLevel() + 1);
        // Must be stored before CheckTimer, which starts the timer only if the stored day is the
        // current one.
        Profile::SetDailyRaceDay(CurrentDay());
        RewardLogic::AddRacerCard(RaceInfo::result.rewards, levelInfo.rewardCards);
        RewardLogic::AddRacerCcustom(RaceInfo::result.rewards, levelInfo.rewardKits, AnyRacer);
        CheckTimer();
    }
    SettleLevel();
}

RaceLogic_Daily::LevelInfo RaceLogic_Daily::CreateLevelInfo(int profileLevel, int day)
{
    constexpr int BaseDuration = 60;
    constexpr int DurationSpread = 60;
    constexpr int CharactersKeptForStory = 2;

    const auto& config = GlobalConfig::RemoteConfig().dailyRaces;
    // The day is the seed, so the order of draws matters: map, sky and duration first, then
    // character and paintwork. An extra draw in between would change whatever follows it.
    Random generator{int64_t{day} + config.seed};
    // Both prizes stay in the level here; a winner of the daily race gets gems and coins together.
    LevelInfo info = DrawLevel(profileLevel, config, generator, BaseDuration, DurationSpread);
    info.rewardKits = info.difficulty + 3;
    // Integer division lets the cards grow at every second difficulty: 2 and 3 both give 3 cards.
    info.rewardCards = info.difficulty / 2 + 2;
    info.characterId =
        generator.Int(0, static_cast<int>(GlobalFactory::Characters::All().size()) - CharactersKeptForStory);
    info.racer = CreateBotData(generator);
    return info;
}

RacerProfile RaceLogic_Daily::CreateBotData(Random& generator)
{
    constexpr int LevelsAhead = 4;
    // Asking for the current racer also sees to it that one is unlocked.
    const RacerLevelData current = Profile::Racers::GetCurrentProfile()->Level();
    // The model is the last unlocked one, but speed and nitro are measured from the car the player
    // drives now. With a top of 10, a current speed of 8 gives min(10, 12) = 10.
    const RacerConfig& config = *RacerFactory::Racer::GetConfig(Profile::Racers::FindLastUnlocked()->Id());
    const int top = config.MaxUpgradeLevel();

    RacerProfile racer;
    racer.SetId(config.Id());
    racer.SetCards(config.CardCount());
    racer.Level().SetSpeed(std::min(top, current.Speed() + LevelsAhead));
    racer.Level().SetNitro(std::min(top, current.Nitro() + LevelsAhead));
    racer.Level().SetBody(top);
    racer.Level().SetSteering(top);
    RacerFactory::Racer::SetRandomRacerCustom(config, racer, &generator);
    return racer;
}

int RaceLogic_Daily::CurrentDay()
{
    return TimerManager::CurrentDay();
}

bool RaceLogic_Daily::WaitForNext()
{
    return Profile::DailyRaceDay() == CurrentDay();
}

void RaceLogic_Daily::CheckTimer()
{
    constexpr auto Timer = TimerManager::Type::DailyRaces;
    if (WaitForNext())
        TimerManager::Set(Timer, TimerManager::SecondsToEndOfDay());
    else
        TimerManager::Remove(Timer);
}
