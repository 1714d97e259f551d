/*
 * Shows the player's league standing and starts league races. Start asks the server for the
 * standing, and OnLeagueInfo copies it into the profile and the season timer before DisplayItems
 * reads it back from there, so the buttons work only after a good reply. The start button leads to
 * a race with the player's own racer or a rented one, and both ways fill the shared RaceInfo
 * record through PrepareRace before launching. Claiming a season's reward waits for the server's
 * consent and then grants it from the end score and end rank.
 */
#include "menus/league/State_LeagueStart.h"

#include "core/helpers/ButtonEx.h"
#include "core/helpers/CoreEx.h"
#include "core/screens/GameManager.h"
#include "core/screens/PopupQueue.h"
#include "core/screens/UiShowHide.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "data/racers/RacerFactory.h"
#include "data/server/Network.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/scene/GarageCamera.h"
#include "garage/timers/TimerManager.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/leaderboards/State_Leaderboards.h"
#include "menus/league/Popup_LeagueInfo.h"
#include "menus/league/Popup_LeaguePrize.h"
#include "menus/modes/RaceSetup.h"
#include "menus/profile/State_Profile.h"
#include "menus/settings/GameSettings.h"
#include "race/PlayerData.h"
#include "race/modes/RaceLogic_League.h"
#include "services/analytics/GlobalAnalytics.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_Loading.h"

HALVIK_REGISTER(State_LeagueStart)

namespace {

using Halvik::Online::League::LeagueInfo;
using Leagues = GlobalConfig::Leagues;

constexpr int NoLeagueMessage = 111061;
constexpr int TopGroup = 4;
constexpr int FieldSize = 4;

bool IsRentDue()
{
    return State_LeagueStart::RentCarEnabled() && State_LeagueStart::RentCarReached();
}

// Passing the same group twice asks for that group alone. The result can be empty, and callers
// have to allow for that.
std::vector<Ref<RacerConfig>> RacersOfGroups(int lowest, int highest)
{
    std::vector<Ref<RacerConfig>> racers;
    for (const Ref<RacerConfig>& racer : RacerFactory::Racer::All())
        if (CoreEx::Between(racer->GroupId(), lowest, highest))
            racers.push_back(racer);
    return racers;
}

/// The higher classes have fewer players, so they are looked for longer. The base comes from the server, and may be
/// anything at all.
std::int64_t MatchmakingSeconds(int racerGroup)
{
    constexpr std::int64_t SecondsPerGroup = 3;
    constexpr std::int64_t WaitMorePercent = 150;
    // The sum is made in 64 bits so that a huge base cannot overflow it. A base of 10 and group 2
    // give 16 seconds, or 24 when the player chose to wait more. ToByte later caps the result at
    // 255.
    const std::int64_t seconds =
        std::int64_t{GlobalConfig::RemoteConfig().realtime.baseJoinTimeout} + racerGroup * SecondsPerGroup;
    return GameSettings::WaitMore() ? seconds * WaitMorePercent / 100 : seconds;
}

void PrepareRace(int racerGroup, int racerPower)
{
    const auto logic = std::make_shared<RaceLogic_League>();
    RaceSetup::Prepare(RaceInfo::Mode::Leagues, logic,
                       {.mapId = RaceLogic::SelectNextMapSequential(),
                        .skyId = RaceLogic::SelectNextSky(),
                        .duration = TruncateToInt(GlobalConfig::Race().maxTime),
                        .maxPlayers = FieldSize});
    // Prepare starts a new record, so the league fields and the wait have to be written after it.
    RaceInfo::leagues.racerGroup = racerGroup;
    RaceInfo::leagues.racerPower = racerPower;
    RaceInfo::specs.waitDuration = RaceSetup::ToByte(MatchmakingSeconds(racerGroup));
}

void GrantSeasonReward()
{
    // The finished season's score and rank choose the reward, not the current ones, which may
    // already belong to another league.
    const auto& reward = Leagues::GetLeagueReward(Leagues::GetIndex(Profile::EndScore(), Profile::EndRank()));
    Profile::Grant(GlobalAnalytics::Convert(RaceInfo::Mode::Leagues), GlobalAnalytics::claimed, reward.rewardGem,
                   reward.rewardCoin);
    Popup_Rewards::AddResource(reward.rewardGem, reward.rewardCoin);

    const auto candidates = RacersOfGroups(reward.cardsGroups.x, reward.cardsGroups.y);
    // Each card is drawn on its own, so one racer may come up several times. With no candidates
    // the loop is skipped, and the gems and coins are still paid.
    for (int card = 0; card < reward.rewardCards && !candidates.empty(); ++card) {
        const int racerId = CoreEx::RandomOne(candidates)->Id();
        Profile::Racers::AddCards(racerId, 1);
        Popup_Rewards::AddRacerCard(racerId, 1);
    }
    Popup_Rewards::Display();
    // The flag is cleared after the grant and before the sync, so the sync starts with both the
    // reward and the cleared flag in the profile.
    Profile::SetLeagueResultExist(false);
    Account::SyncWidthServer(false);
}

void QueueHints()
{
    constexpr float HintDelay = 0.5f;
    Halvik::PopupQueue::Add(HintDelay, [] {
        // The nickname hint is tried only if the first call returns false and the player has no
        // name yet.
        if (!Popup_Tutorial::Display("league_open", true, {}) && !Profile::HasName())
            Popup_Tutorial::Display("league_nickname", true,
                                    [](bool) { Base::gameManager()->OpenState<State_Profile>(); });
    });
    if (IsRentDue())
        Popup_Tutorial::Display("league_rent", true);
}

} // namespace

bool State_LeagueStart::RentCarEnabled()
{
    return Profile::Racers::CurrentGroup() < TopGroup;
}

bool State_LeagueStart::RentCarReached()
{
    return RaceLogic::RentRemainCount() <= 0;
}

void State_LeagueStart::StartOnlineGame(int racerGroup)
{
    PrepareRace(racerGroup, Profile::Racers::CurrentPower());
    RaceSetup::Launch();
}

void State_LeagueStart::StartOnlineGameWithRentCar()
{
    constexpr int GroupsAbove = 3;
    const int ownGroup = Profile::Racers::CurrentGroup();
    // The lower bound is three groups above the player's own, but no more than the top one: group
    // 0 gives 3, and groups 1 to 3 give 4.
    const int group = Random::Shared().Int(std::min(ownGroup + GroupsAbove, TopGroup), TopGroup + 1);
    const Ref<RacerConfig> config = CoreEx::RandomOne(RacersOfGroups(group, group));
    if (!config)
        return StartOnlineGame(ownGroup);

    const auto racer = RacerFactory::Racer::CreateRandomRacerProfile(config->Id(), config->MaxPower(), nullptr);
    // The rented racer is built at its config's maximum power, while the score shown for the
    // player is computed from the minimum.
    const int score = RaceLogic::ComputeScoreFromPower(group, config->MinPower());
    const auto data = std::make_shared<PlayerData>(Profile::Name(), Account::Avatar(), score, Profile::Rank(), *racer);
    PrepareRace(group, data->RacerPower);
    // These two lines write into the record that PrepareRace has just begun, so they must stay
    // after it. The data itself is made earlier because PrepareRace needs its power.
    RaceInfo::Player->data = data;
    RaceInfo::leagues.isRentCar = true;
    RaceSetup::Launch();
}

Task State_LeagueStart::Start()
{
    GarageCamera::SetCameraId(GarageCamera::Home);
    GlobalAnalytics::FTUE("leagues:open");
    Popup_Loading::Display();
    // The reply may come after the screen has closed, so the reference is tested before use. The
    // loading popup is hidden either way.
    Halvik::Online::League::GetInfo(Network::LeagueName, [screen = Ref{this}](bool ok, const LeagueInfo& info) {
        Popup_Loading::Hide();
        if (screen)
            screen->OnLeagueInfo(ok, info);
    });
    return {};
}

void State_LeagueStart::OnLeagueInfo(bool ok, const LeagueInfo& info)
{
    if (!ok) {
        // On failure no label is filled and no button is wired; the popup's answer takes the
        // player back.
        gameManager()->OpenPopup<Popup_Confirm>()->Setup(NoLeagueMessage, false, true,
                                                         Guarded(*this, [this](bool) { Back(); }));
        return;
    }
    Profile::SetScore(info.score);
    Profile::SetRank(info.rank);
    Profile::SetEndScore(info.end_score);
    Profile::SetEndRank(info.end_rank);
    // The season timer is set before DisplayItems activates the countdown object, so the countdown
    // has an end time to read.
    TimerManager::Set(TimerManager::Type::LeagueTotal, info.duration, info.start_time);
    DisplayItems();
}

void State_LeagueStart::DisplayItems()
{
    nameLabel->SetFormatedText(GlobalFactory::League::GetName(Profile::League()));
    seasonTimer->SetActive(true);
    scoreLabel->SetFormatedText(Profile::Score());
    rankLabel->SetText(Profile::PositionString());
    bigIcon->GetComponent<Image>()->sprite = GlobalFactory::League::GetBigIcon(Profile::League());
    claimRewardsButton->SetActive(Profile::LeagueResultExist());
    DisplayRentOffer();
    // Handlers are added here, not replaced, so a second call on the same screen would make one
    // tap act twice.
    WireButtons();
    UiShowHide::ShowAll(this);
    QueueHints();
}

void State_LeagueStart::DisplayRentOffer()
{
    rentRacerInfoLabel->SetActive(RentCarEnabled());
    rentRacerInfoLabel->SetFormatedText(RaceLogic::RentRemainCount());
    rentStartButtonTextObject->SetActive(IsRentDue());
    normalStartButtonTextObject->SetActive(!IsRentDue());
}

void State_LeagueStart::WireButtons()
{
    claimRewardsButton->onClick.Add(*this, [this] { ClaimRewards(); });
    bigIcon->onClick.Add(*this, [] { gameManager()->OpenPopup<Popup_LeagueInfo>(); });
    rewardButton->onClick.Add(*this, [] { gameManager()->OpenPopup<Popup_LeaguePrize>(); });
    leaderboardButton->onClick.Add(*this, [] { gameManager()->OpenState<State_Leaderboards>(); });
    // The handler is a static function that reads the profile at the time of the tap, so it holds
    // no reference to this screen.
    startButton->onClick = ChooseRacerAndStart;
}

void State_LeagueStart::ClaimRewards()
{
    Popup_Loading::Display();
    // The button is disabled while the request runs, so that a second tap cannot send another
    // claim. A refusal enables it again and leaves it visible for a retry.
    ButtonEx::SetInteractable(claimRewardsButton, false);
    // The server pays only once, so the reward must not depend on the screen still being there.
    Network::SendPrizeResult([button = claimRewardsButton](bool ok) {
        Popup_Loading::Hide();
        ButtonEx::SetInteractable(button, true);
        if (button)
            button->SetActive(!ok);
        if (ok)
            GrantSeasonReward();
    });
}

void State_LeagueStart::ChooseRacerAndStart()
{
    const int group = Profile::Racers::CurrentGroup();
    // A due rental goes first and so skips the group check below. Otherwise, in a league whose
    // startGroup is 2, a group 2 racer starts at once, while a group 1 racer needs the player's
    // confirmation.
    if (IsRentDue())
        return StartOnlineGameWithRentCar();
    if (group >= Leagues::GetInfo(Profile::League()).startGroup)
        return StartOnlineGame(group);
    Popup_Tutorial::Display("league_wrong", false, [group](bool isSure) {
        if (isSure)
            StartOnlineGame(group);
    });
}
