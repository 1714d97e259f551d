/*
 * Sets up the first lesson with a loaned car for the player and a weaker one for the teacher, then
 * hands out the starting gift. The constructor prepares both cars, and OnCreateBotData puts the
 * teacher in his. OnFinished uses the current racer's id to tell a first run from a repeat. A
 * first run gets the full gift and is synchronized with the server, while a repeat is only
 * credited its result.
 */
#include "race/modes/RaceLogic_Tutorial.h"

#include "core/helpers/CoreEx.h"
#include "core/screens/GameManager.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "garage/fuel/FuelSystem.h"
#include "garage/rewards/RewardLogic.h"
#include "services/analytics/GlobalAnalytics.h"

namespace {

constexpr int StarterRacerId = Profile::Racers::DefaultRacerId;
constexpr int LoanedRacerId = 370;
constexpr int TeacherRacerId = 350;
constexpr float TeacherNitroFactor = 0.75f;

// A remotely configured id that the catalogue doesn't know falls back to the default. The default
// itself is not checked, so it must exist in the catalogue.
const RacerConfig& ConfiguredRacer(const char* remoteKey, int defaultId)
{
    const auto chosen = RacerFactory::Racer::GetConfig(GlobalAnalytics::GetRemoteConfig(remoteKey, defaultId));
    return *(chosen ? chosen : RacerFactory::Racer::GetConfig(defaultId));
}

RacerProfile CreateLoanedRacer(const RacerConfig& config)
{
    constexpr int PlentyOfCards = 1000;
    RacerProfile racer;
    racer.SetId(config.Id());
    racer.SetCards(PlentyOfCards);
    racer.SetUnlock(1);

    // A perfect body would make crashes free, and they are part of the lesson.
    racer.Level().SetBody(config.MaxUpgradeLevel() - 1);
    racer.Level().SetNitro(config.MaxUpgradeLevel());
    racer.Level().SetSpeed(config.MaxUpgradeLevel());
    racer.Level().SetSteering(config.MaxUpgradeLevel());

    // The defaults replace the whole set of custom parts, so they go in before the single parts
    // below.
    racer.SetCustom(config.DefaultRacerCustom());
    racer.Custom().SetBodyColor(10);
    racer.Custom().SetVinyl(460);
    racer.Custom().SetVinylColor(580);
    racer.Custom().SetWheel(70);
    racer.Custom().SetSpoiler(20);
    racer.Custom().SetWindowColor(60);
    racer.Custom().SetLightsColor(60);
    return racer;
}

// The fixed seed gives the same car for the same model and power. A loaned car with a top power of
// 1500 meets a teacher built for 1300.
RacerProfile CreateTeacherRacer(const RacerConfig& config, int playerPower)
{
    constexpr int Seed = 38;
    constexpr int PowerHandicap = 200;
    Random generator{Seed};
    RacerProfile racer =
        *RacerFactory::Racer::CreateRandomRacerProfile(config.Id(), playerPower - PowerHandicap, &generator);

    constexpr int RideHeight = 3;
    racer.Custom().SetBodyColor(660);
    racer.Custom().SetVinyl(270);
    racer.Custom().SetWheelOffset(5);
    // Packs the same height into the two lowest bytes: 3 | 3 << 8 is 771.
    racer.Custom().SetPneumatics(RideHeight | RideHeight << 8);
    return racer;
}

void HandOverStarterRacer(const RacerConfig& starter)
{
    Profile::Racers::Unlock(starter.Id());
    // From here on the player has a current racer, which is what OnFinished checks before giving
    // the gift.
    Profile::Racers::SetCurrentId(starter.Id());
    Profile::Racers::GetById(starter.Id())->Level().SetBody(starter.MaxUpgradeLevel() - 1);
}

} // namespace

RaceLogic_Tutorial::RaceLogic_Tutorial()
{
    const RacerConfig& loaned = ConfiguredRacer(GlobalAnalytics::rc_tut_player_racer_id, LoanedRacerId);
    const RacerConfig& teachers = ConfiguredRacer(GlobalAnalytics::rc_tut_teacher_racer_id, TeacherRacerId);
    levelInfo.playerRacer = CreateLoanedRacer(loaned);
    // The teacher is measured against the loaned car's top power, so the loaned model has to be
    // chosen first.
    levelInfo.teacherRacer = CreateTeacherRacer(teachers, loaned.MaxPower());
    ScaleBotNitros(TeacherNitroFactor);
}

Shared<PlayerData> RaceLogic_Tutorial::OnCreateBotData(int, int playerScore, int, int)
{
    return CreateCharacterData(*GlobalFactory::Characters::Load(levelInfo.characterId),
                               DrawStandingNear(playerScore, Random::Shared()), levelInfo.teacherRacer);
}

void RaceLogic_Tutorial::OnFinished(bool cancelled)
{
    if (cancelled)
        return;
    KeepScore();
    AddEffortReward();
    // A player who already owns a current racer is repeating the lesson: the result is credited,
    // but there is no gift, no counted race and no change of the skill offset.
    if (Profile::Racers::CurrentId() > 0)
        return SetRewardsToProfile();

    UpdateSkillOffset(BeginnerSkillFactor, BeginnerSkillFactor);
    GrantFirstGift();
    CountRace();
    // Comes last, so that the gift, the new car and the counted race are all in the profile by
    // then.
    Account::SyncWidthServer(true);
}

void RaceLogic_Tutorial::GrantFirstGift() const
{
    constexpr int FullTank = 9999;
    FuelSystem::Compute(FullTank);

    const RacerConfig& starter = *RacerFactory::Racer::GetConfig(StarterRacerId);
    RaceInfo::Result::Reward& rewards = RaceInfo::result.rewards;
    rewards.gems = levelInfo.rewardGems;
    rewards.coins = levelInfo.rewardCoins;
    RewardLogic::AddRacerCard(rewards, StarterRacerId, starter.CardCount());
    RewardLogic::AddRacerCcustom(rewards, levelInfo.rewardKits, StarterRacerId);
    // The starter's cards are part of the total: of 50 cards with 30 for the starter, 20 go to
    // other racers. If the starter takes them all, the count is zero or negative and nothing is
    // added.
    AddRacerCards(rewards, levelInfo.rewardCards - starter.CardCount(), StarterRacerId);
    // Credits the gift here, so OnFinished doesn't have to do it again on a first run.
    SetRewardsToProfile();
    HandOverStarterRacer(starter);
}

// No result popup opens; the exit task simply runs after three seconds.
void RaceLogic_Tutorial::OnDisplayResult(Action onExit)
{
    constexpr float VictoryLap = 3;
    Base::gameManager()->DelayCall(VictoryLap, std::move(onExit));
}

void RaceLogic_Tutorial::AddRacerCards(RaceInfo::Result::Reward& destination, int count, int exceptRacerId)
{
    const Vec2i spread = GlobalConfig::Probabilities().rewardRacerParam;
    // The lambda may hold spread by reference because it is called only while this call lasts.
    AddRacerCards(destination, count, exceptRacerId,
                  [&] { return RewardLogic::SelectRacerIdReward(spread.x, spread.y + 1); });
}

// Adds single cards for racers picked by draw, which the caller supplies, so the rule of choice is
// separate from the limits kept here. Fewer cards than asked for are added if the excepted racer
// comes up too often.
void RaceLogic_Tutorial::AddRacerCards(RaceInfo::Result::Reward& destination, int count, int exceptRacerId,
                                       const std::function<int()>& draw)
{
    constexpr int RedrawsOfRepeat = 7;
    // Enough that an ordinary catalogue never runs out, and a short end for one that offers only the excepted racer.
    const int mostRefusals = 32 * std::max(count, 1);

    std::vector<int> chosen;
    // std::ssize is signed, so a negative count ends the loop at once instead of turning into a
    // huge number. Refusals add up over the whole loop, not per card.
    for (int refusals = 0; std::ssize(chosen) < count && refusals < mostRefusals;) {
        int racerId = draw();
        // Variety is preferred but not forced. If 5 is already chosen and comes up again in all
        // seven redraws, it is accepted and gets a second card, so a small catalogue can still
        // fill the count.
        for (int redraws = 0; redraws < RedrawsOfRepeat && CoreEx::Contains(chosen, racerId); ++redraws)
            racerId = draw();
        // Checked after the redraws, since one of them may also bring up the excepted racer.
        if (racerId == exceptRacerId) {
            ++refusals;
            continue;
        }
        chosen.push_back(racerId);
        RewardLogic::AddRacerCard(destination, racerId, 1);
    }
}
