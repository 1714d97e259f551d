/*
 * Gathers the field for a race and leads it to the starting line. Start connects and then runs
 * side tasks for the messages, the tips, the search bar and the bots while the waiting time runs
 * down. StartGame closes the room and loads the map; PostLoadMap creates the racers and hands over
 * to State_Playing when the play time reaches zero. A network failure goes through OnNetworkError
 * to ExitToMainMenu instead. Both ways out call Stop, which ends the side tasks.
 */
#include "race/start/State_GoToRace.h"

#include "app/Game.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/CoreEx.h"
#include "core/screens/UiShowHide.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/config/PlayerJourney.h"
#include "data/profile/Profile.h"
#include "engine/device/Preferences.h"
#include "engine/render/Graphics.h"
#include "garage/scene/GarageCamera.h"
#include "menus/header/UiHeader.h"
#include "menus/home/State_Home.h"
#include "menus/settings/GameSettings.h"
#include "race/ChatLogic.h"
#include "race/Participants.h"
#include "race/StableRandom.h"
#include "race/camera/RacerCameraConfig.h"
#include "race/modes/RaceLogic.h"
#include "race/network/PlayerPresenterOffline.h"
#include "race/network/PlayerPresenterOnline.h"
#include "race/playing/State_Playing.h"
#include "race/start/UiGoToRacePlayerInfo.h"
#include "ui/localization/LocalKit.h"
#include "ui/localization/LocalText.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_Loading.h"

#include <limits>

namespace LocalKit = Halvik::Localization::LocalKit;
using Halvik::Realtime::Radio;

HALVIK_REGISTER(State_GoToRace)

namespace {

constexpr std::string_view TipsNumberKey = "State_FindOpponents.TipsNumber";

constexpr Color Green{0, 1, 0};
constexpr Color Yellow{1, 235 / 255.0f, 4 / 255.0f};
constexpr Color Red{1, 0, 0};

Color PingColor(uint64_t milliseconds)
{
    return milliseconds < 100 ? Green : milliseconds < 300 ? Yellow : Red;
}

void ShowNetworkError(PlayNetwork::Error error)
{
    constexpr int ConnectionLostText = 111102;
    constexpr int RoomNotFoundText = 111151;
    Popup_Confirm& popup = *Base::gameManager()->OpenPopup<Popup_Confirm>();
    if (error == PlayNetwork::Error::JoinRoomFailed)
        popup.Setup(RoomNotFoundText, true, true, {});
    else
        popup.Setup(LocalKit::Get(ConnectionLostText) + std::string{EnumName(error)}, false, true, {});
}

void CreateRacers()
{
    // A participant with a network link is driven from it; the others, bots among them, are driven
    // on this device.
    for (const auto& participant : RaceInfo::players)
        if (participant->net)
            PlayerPresenterOnline::Create(participant->net, participant);
        else
            PlayerPresenterOffline::Create(participant);
}

} // namespace

void State_GoToRace::Show()
{
    Popup_Loading::Display();
    // Run by the game manager, since this method is static and the state is yet to be opened.
    gameManager()->StartTask([]() -> Task {
        // Also the time that the link of the last race needs to log out.
        co_await RealSeconds(1);
        gameManager()->OpenState<State_GoToRace>(true);
        Popup_Loading::Hide();
    });
}

void State_GoToRace::OnNetworkError(PlayNetwork::Error error)
{
    // Works on whichever screen is current, as long as it can be left for home. A failed join
    // matters only among friends; in other races it is ignored.
    GameState* screen = Halvik::GameManager::CurrentState();
    auto* exit = dynamic_cast<IExitToMainMenu*>(screen);
    if (!exit || !screen->IsEnabled() || (error == PlayNetwork::Error::JoinRoomFailed && !RaceInfo::IsFriends()))
        return;
    // Disabled first, so that another error during the exit finds the screen disabled and does not
    // start a second one.
    screen->SetEnabled(false);
    PlayNetwork::Disconnect();
    exit->ExitToMainMenu(false, [error] { ShowNetworkError(error); });
}

void State_GoToRace::CheckAndCreateBot()
{
    if (!Participants::HasFreePlace())
        return;
    // The newcomer is modelled on the least powerful racer so far, which may be an earlier bot.
    const Shared<PlayerData> weakest =
        CoreEx::FindMin(RaceInfo::players, [](const auto& player) { return player->data->RacerPower; })->data;
    const int index = CoreEx::LastIndex(RaceInfo::players);

    const auto bot = std::make_shared<RaceInfo::PlayerInfo>();
    bot->isBot = true;
    bot->isCrashable = GlobalConfig::RemoteConfig().abTest.botCrash.value > 0;
    bot->data = RaceInfo::logic->OnCreateBotData(index, weakest->Score, weakest->RacerId, weakest->RacerPower);
    RaceInfo::players.push_back(bot);
}

void State_GoToRace::CheckPlayersCount()
{
    while (Participants::IsOverfull())
        if (!Participants::RemoveFirstBot())
            return;
}

uint8_t State_GoToRace::SkyToRaceUnder()
{
    using enum RaceInfo::Specifications::Sky;
    // Until the tutorial gets that far, only two skies are used: those listed before Night become
    // Day, the others Night.
    if (Profile::Tutorials() >= Extensions::GetTutorialValue(PlayerJourney::home_stairyraces))
        return RaceInfo::specs.skyId;
    return RaceInfo::specs.skyId < Night ? Day : Night;
}

int State_GoToRace::TipsNumber()
{
    return Preferences::GetInt(TipsNumberKey);
}

void State_GoToRace::SetTipsNumber(int value)
{
    Preferences::SetInt(TipsNumberKey, value);
}

void State_GoToRace::ExitToMainMenu(bool, Action onLoadGarage)
{
    Stop();
    PlayNetwork::Disconnect();
    Halvik::Game::LoadMap(Halvik::Game::HomeMap, 0, [onLoadGarage = std::move(onLoadGarage)] {
        // The popups are closed before the action runs, because the action may open one of its
        // own, as ShowNetworkError does.
        gameManager()->ClosePopup(true);
        gameManager()->OpenState<State_Home>(true);
        UiHeader::ShowMe();
        CoreEx::SafeInvoke(onLoadGarage);
    });
}

void State_GoToRace::OnEnable()
{
    AudioManager::SetFxEnable(false);
}

void State_GoToRace::OnDisable()
{
    AudioManager::SetFxEnable(true);
}

Task State_GoToRace::Start()
{
    GarageCamera::SetCameraId(GarageCamera::Home);
    // Data that is already there is kept. It has to exist before RunExchange starts, which writes
    // it out without a check.
    if (!RaceInfo::Player->data)
        RaceInfo::Player->data = std::make_shared<PlayerData>(Profile::Name(), Account::Avatar(), Profile::Score(),
                                                              Profile::Rank(), *Profile::Racers::GetCurrentProfile());
    playerInfo->Setup(*RaceInfo::Player);
    logoVS->SetActive(false);
    UiShowHide::ShowAll(this);

    PlayNetwork::Connect({}, OnNetworkError);
    // A link that cannot even be opened has sent the player home by now.
    if (!IsEnabled())
        co_return;
    StartTask(RunExchange());
    StartTask(RunTips());
    StartTask(RunSearchBar());
    if (!RaceInfo::IsFriends())
        StartTask(RunBots());

    co_await Until([] { return PlayNetwork::WaitTime() <= 0; });
    // A guest needs the friend's room; if there is none when the time is up, the race is given up.
    // The owner carries on.
    if (RaceInfo::IsFriends() && !RaceInfo::friends.isOwner && !PlayNetwork::Room())
        co_return OnNetworkError(PlayNetwork::Error::JoinRoomFailed);
    searchbar->SetActive(false);
    logoVS->SetActive(true);
    StartGame();
}

/// Both messages are repeated, because the link drops what comes from a member whom it does not know yet.
Task State_GoToRace::RunExchange()
{
    Halvik::Realtime::BufferWriter writer{256};
    // Has no end of its own: it goes on sending while the map loads, until Stop ends it. A round
    // takes 0.15 seconds, and only the member who created the room sends the start time.
    for (;;) {
        co_await RealSeconds(0.1f);
        if (PlayNetwork::Room()) {
            RaceInfo::Player->data->WriteToBuffer(writer.Reset());
            PlayNetwork::Send(PlayNetwork::EventCodes::PlayerData, writer);
        }
        co_await RealSeconds(0.05f);
        if (PlayNetwork::Room() && PlayNetwork::Room()->created)
            PlayNetwork::Send(PlayNetwork::EventCodes::StartTime,
                              writer.Reset().AppendUlong(PlayNetwork::StartTimeMilliseconds()));
    }
}

Task State_GoToRace::RunTips()
{
    constexpr int FirstTipText = 111020;
    constexpr int TipCount = 11;
    constexpr float ReadingTime = 15;
    for (;;) {
        // A stored number that cannot count on, such as one edited by hand, carries on from the tip it names.
        const int number = TipsNumber();
        // The second remainder brings negative numbers into range: -3 gives tip 8, and 9 is
        // stored.
        const int tip = (number % TipCount + TipCount) % TipCount;
        // The largest int cannot be raised without overflow. It shows tip 1, and 2 is stored in
        // its place.
        SetTipsNumber(number >= 0 && number < std::numeric_limits<int>::max() ? number + 1 : tip + 1);
        tipsLabel->SetFormatedText(LocalKit::Get(FirstTipText + tip));
        co_await RealSeconds(ReadingTime);
    }
}

Task State_GoToRace::RunSearchBar()
{
    serverLabel->SetFormatedText(PlayNetwork::version);
    searchbar->SetActive(RaceInfo::IsOnline());
    if (GameSettings::WaitMore())
        countDownText->SetColor(Yellow);
    // Ends when Start hides the bar at the end of the wait; offline the bar is hidden from the
    // outset and the loop never runs.
    while (searchbar->IsActiveSelf()) {
        // Whole seconds, rounded down and never below zero: 3.9 shows as 3.
        countDownText->SetText(std::to_string(std::max(0, FloorToInt(PlayNetwork::WaitTime()))));
        pingLabel->SetFormatedText(Radio::Ping());
        pingLabel->SetColor(PingColor(Radio::Ping()));
        co_await RealSeconds(0.25f);
    }
}

/// Bots turn up one by one, as people would, and late enough to leave people the first chance.
Task State_GoToRace::RunBots()
{
    const float wait = RaceInfo::specs.waitDuration;
    // These are seconds left, not seconds gone, in falling order. With a wait of 10, the first bot
    // comes with 8 to 5 seconds left, the second with 5 to 1.5 and the last with 0.5.
    const std::array arrivals{Random::Shared().Float(0.5f, 0.8f) * wait, Random::Shared().Float(0.15f, 0.5f) * wait,
                              0.05f * wait};
    areBotsPending = true;
    for (const float arrival : arrivals) {
        // Sleeping before the test keeps bots at least a tenth of a second apart, even when
        // several are due at once.
        do
            co_await RealSeconds(0.1f);
        while (PlayNetwork::WaitTime() > arrival);
        RunLogged(CheckAndCreateBot);
    }
    // PostLoadMap waits for this, since the last bot may still be on its way when Start goes on.
    areBotsPending = false;
}

void State_GoToRace::StartGame()
{
    // Entry is closed before the field is trimmed, and the random numbers are seeded with the
    // start time that the room's creator sends round, so that clients with the same time draw the
    // same numbers.
    PlayNetwork::CloseEntries();
    StableRandom::Initialize(static_cast<int>(PlayNetwork::StartTimeMilliseconds()));
    CheckPlayersCount();
    RaceInfo::specs.skyId = SkyToRaceUnder();
    Halvik::Game::LoadMap(RaceInfo::specs.mapId, RaceInfo::specs.skyId, Guarded(*this, [this] {
                              // The player may have been sent home while the map was loading; the
                              // race must not go on then.
                              if (IsEnabled())
                                  StartTask(PostLoadMap());
                          }));
}

Task State_GoToRace::PostLoadMap()
{
    ChatLogic::Clear();
    RaceInfo::logic->OnStarted();

    co_await RealSeconds(0.1f);
    co_await Until([this] { return !areBotsPending; });
    // Trimmed a second time, because a bot may have joined since StartGame. It has to happen
    // before CreateRacers, which makes a racer for each entry.
    CheckPlayersCount();
    CreateRacers();

    co_await RealSeconds(0.5f);
    // Needs the racers created above to be enabled, as it spreads only those in the list.
    PlayerPresenter::SetReadyToRace();
    State_Playing::Preload();
    Graphics::WarmUp();

    co_await RealSeconds(1);
    RacerCameraConfig::Instance().currentMode = RacerCameraConfig::Mode::StickingFollower;

    co_await Until([] { return PlayNetwork::PlayTime() >= 0; });
    PlayNetwork::FixStartTime();
    Stop();
    gameManager()->OpenState<State_Playing>(true);
}

void State_GoToRace::Stop()
{
    // Also ends the loops of RunExchange and RunTips, which would otherwise run on.
    StopAllTasks();
    SetEnabled(false);
}
