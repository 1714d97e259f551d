#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Toggle.h"
#include "menus/leaderboards/UiLeaderboardItem.h"

/// The league's three lists, and the legends of the last season. The board is kept until the player goes back, so a
/// visit to another player's garage returns to the same rows, tab and scroll positions.
class State_Leaderboards final : public Halvik::GameState {
public:
    static float LastPositionCurrent();
    static float LastPositionTop100();
    static float LastPositionOverall();
    static int LastSelectedTab();

    void Back() override;

private:
    using Leaderboard = Halvik::Online::League::Leaderboard;

    Task Start() override;
    void OnDestroy() override;
    /// Gives back this screen's request for the please-wait overlay, if it still holds one.
    void EndWait();
    void OnBoard(bool ok, const Leaderboard& board);
    Task DisplayList(Leaderboard board);
    void DisplayLegends(const std::vector<UiLeaderboardItem::Entry>& legends);
    void RestoreView();

    static inline std::optional<Leaderboard> lastBoard;

    std::vector<Ref<Toggle>> tabs;
    Ref<Image> currentLeagueIcon;
    std::vector<Ref<UiLeaderboardItem>> legendsItems;
    // Each stands in the list that it fills. Before the top 100's stand the legends' heading and their podium.
    Ref<UiLeaderboardItem> currentItemTemplate;
    Ref<UiLeaderboardItem> top100ItemTemplate;
    Ref<UiLeaderboardItem> overallItemTemplate;
    // Why a list has no rows.
    Ref<SceneObject> currentEmptyNote;
    Ref<SceneObject> top100EmptyNote;
    Ref<SceneObject> overallEmptyNote;
    bool isWaiting = false;
    bool isListShown = false;
    HALVIK_FIELDS(State_Leaderboards, GameState, tabs, currentLeagueIcon, legendsItems, currentItemTemplate,
                  top100ItemTemplate, overallItemTemplate, currentEmptyNote, top100EmptyNote, overallEmptyNote)
};
