#pragma once

#include "core/screens/GameState.h"
#include "race/network/PlayNetwork.h"
#include "race/start/IExitToMainMenu.h"

class UiGoToRacePlayerInfo;

namespace Halvik::Localization {
class LocalText;
}

/// The screen between a mode's own screen and the race. It gathers the field, people first and bots for the rest, loads
/// the map when the wait is over, lines up the racers and opens the race at the instant that the room has agreed on.
/// All of that runs as this screen's tasks, so leaving it cancels whatever is under way.
class State_GoToRace final : public Halvik::GameState, public IExitToMainMenu {
public:
    /// The way into every race, once RaceInfo is set up. Returns at once.
    static void Show();
    /// Sends the player home with a message, from this screen or from the race.
    static void OnNetworkError(PlayNetwork::Error error);

    /// Adds a bot, matched to the weakest participant, when there is a free place.
    static void CheckAndCreateBot();
    /// Removes bots while there are more participants than places.
    static void CheckPlayersCount();

    /// The race's sky, except that a newcomer is spared rain and snow.
    static uint8_t SkyToRaceUnder();

    /// The number of the next tip, kept across launches.
    static int TipsNumber();
    static void SetTipsNumber(int value);

    /// There is never a reward to display yet.
    void ExitToMainMenu(bool displayReward, Action onLoadGarage) override;
    void Back() override {}

private:
    using LocalText = Halvik::Localization::LocalText;

    void OnEnable() override;
    void OnDisable() override;
    Task Start() override;

    Task RunExchange();
    Task RunTips();
    Task RunSearchBar();
    Task RunBots();
    void StartGame();
    Task PostLoadMap();
    void Stop();

    Ref<LocalText> countDownText;
    Ref<LocalText> serverLabel;
    Ref<LocalText> pingLabel;
    Ref<LocalText> tipsLabel;
    Ref<SceneObject> searchbar;
    Ref<SceneObject> logoVS;
    Ref<UiGoToRacePlayerInfo> playerInfo;

    bool areBotsPending = false;
    HALVIK_FIELDS(State_GoToRace, GameState, countDownText, serverLabel, pingLabel, tipsLabel, searchbar, logoVS,
                  playerInfo)
};
