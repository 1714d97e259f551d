/*
 * Shows three ranked lists and a podium from one board, either fetched or kept in a static since
 * the last visit. Start() raises the loading overlay, hides the lists and waits; then a kept board
 * is displayed at once, while a fetched one arrives through OnBoard(). Both ways meet in
 * DisplayList(), which makes the rows, restores the view and releases the overlay. OnDestroy()
 * stores the scroll positions and the tab, but only if that display was completed.
 */
#include "menus/leaderboards/State_Leaderboards.h"

#include "core/helpers/SceneObjectEx.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/server/Network.h"
#include "engine/device/Preferences.h"
#include "menus/hints/Popup_Tutorial.h"
#include "ui/popups/Popup_Loading.h"

HALVIK_REGISTER(State_Leaderboards)

namespace {

constexpr std::string_view CurrentPositionKey = "Leaderboard.LastPosition.Current";
constexpr std::string_view Top100PositionKey = "Leaderboard.LastPosition.Top100";
constexpr std::string_view OverallPositionKey = "Leaderboard.LastPosition.Overall";
constexpr std::string_view TabKey = "Leaderboard.LastTab";

/// Lets the last screen slide away before the rows are made.
constexpr float OpeningSeconds = 0.5f;
// The delay grows down the list: row 1 gets 2 tenths of a second, row 5 gets 10, a full second.
constexpr int DecisecondsPerRow = 2;
constexpr int PodiumSize = 3;
constexpr int LegendsChildCount = 2;

// ByPosition numbers the rows 1, 2, 3 in the order received; AsSent shows the rank that each entry
// carries.
enum class Ranks { ByPosition, AsSent };

RectTransform& ListOf(const UiLeaderboardItem& rowTemplate)
{
    return *rowTemplate.parentRectTransform();
}

void AddRows(const UiLeaderboardItem& rowTemplate, const std::vector<UiLeaderboardItem::Entry>& entries, Ranks ranks)
{
    int position = 0;
    for (const UiLeaderboardItem::Entry& entry : entries) {
        ++position;
        UiLeaderboardItem& row = *SceneObjectEx::Clone<UiLeaderboardItem>(rowTemplate);
        // Start() has switched the template off, so its copy must be switched on.
        row.SetActive(true);
        row.Setup(entry, ranks == Ranks::ByPosition ? position : entry.rank, position * DecisecondsPerRow);
    }
}

} // namespace

float State_Leaderboards::LastPositionCurrent()
{
    return Preferences::GetFloat(CurrentPositionKey);
}

float State_Leaderboards::LastPositionTop100()
{
    return Preferences::GetFloat(Top100PositionKey);
}

float State_Leaderboards::LastPositionOverall()
{
    return Preferences::GetFloat(OverallPositionKey);
}

int State_Leaderboards::LastSelectedTab()
{
    return Preferences::GetInt(TabKey);
}

void State_Leaderboards::Back()
{
    // Dropped before closing, so the next visit fetches a new board. Leaving in another way keeps
    // it.
    lastBoard.reset();
    GameState::Back();
}

Task State_Leaderboards::Start()
{
    Popup_Loading::Display();
    isWaiting = true;
    currentLeagueIcon->sprite = GlobalFactory::League::GetBigIcon(Profile::League());
    // This hides the templates together with everything else in their lists, including the
    // legends' heading and podium.
    for (const Ref<UiLeaderboardItem>& rowTemplate : {currentItemTemplate, top100ItemTemplate, overallItemTemplate})
        TransformEx::SetChilderenActive(ListOf(*rowTemplate), false);
    co_await RealSeconds(OpeningSeconds);

    if (lastBoard) {
        co_await DisplayList(*lastBoard);
        UiShowHide::ShowAll(this);
    } else {
        Network::GetTopPlayersAndLegends(
            Guarded(*this, [this](bool ok, const Leaderboard& board) { OnBoard(ok, board); }));
    }
}

void State_Leaderboards::OnDestroy()
{
    EndWait();
    // Until the view is restored, the lists do not stand where the player left them, and saving
    // would overwrite the stored positions.
    if (!isListShown)
        return;
    Preferences::SetFloat(CurrentPositionKey, ListOf(*currentItemTemplate).AnchoredPosition().y);
    Preferences::SetFloat(Top100PositionKey, ListOf(*top100ItemTemplate).AnchoredPosition().y);
    Preferences::SetFloat(OverallPositionKey, ListOf(*overallItemTemplate).AnchoredPosition().y);
    // With no tab on, the search ends at tabs.end() and the stored index equals the number of
    // tabs; RestoreView() turns that into tab 0.
    const auto chosen = std::ranges::find_if(tabs, [](const Ref<Toggle>& tab) { return tab->IsOn(); });
    Preferences::SetInt(TabKey, static_cast<int>(chosen - tabs.begin()));
}

void State_Leaderboards::EndWait()
{
    // The flag is cleared as it is read, so of several calls just the first hides the overlay,
    // matching the one Display() in Start().
    if (std::exchange(isWaiting, false))
        Popup_Loading::Hide();
}

void State_Leaderboards::OnBoard(bool ok, const Leaderboard& board)
{
    if (!ok) {
        EndWait();
        // The stored scroll positions survive this exit, because isListShown is still false.
        return Back();
    }
    lastBoard = board;
    StartTask(DisplayList(board));
    UiShowHide::ShowAll(this);
}

// The board is taken by value: the task outlives the call in OnBoard(), and Back() may reset the
// kept board while it is suspended.
Task State_Leaderboards::DisplayList(Leaderboard board)
{
    // Must come before the rows are added, as it removes the children of the top 100 list from the
    // fourth on.
    DisplayLegends(board.last);
    AddRows(*overallItemTemplate, board.total, Ranks::ByPosition);
    AddRows(*top100ItemTemplate, board.top100, Ranks::ByPosition);
    AddRows(*currentItemTemplate, board.current, Ranks::AsSent);
    overallEmptyNote->SetActive(board.total.empty());
    top100EmptyNote->SetActive(board.top100.empty());
    currentEmptyNote->SetActive(board.current.empty());
    Popup_Tutorial::Display("league_leaderboard", true);

    // The scroll positions are put back only after the frame in which the rows were made.
    co_await EndOfFrame();
    RestoreView();
    isListShown = true;
    EndWait();
}

void State_Leaderboards::DisplayLegends(const std::vector<UiLeaderboardItem::Entry>& legends)
{
    SceneObject& list = ListOf(*top100ItemTemplate).Owner();
    // Three children stay: the heading, the podium and the row template.
    TransformEx::RemoveChildren(list, LegendsChildCount + 1);
    for (int child = 0; child < LegendsChildCount; ++child)
        list.Child(child).SetActive(legends.size() == PodiumSize);
    // The smaller count is the limit, so neither a short board nor a missing item is read past its
    // end.
    for (int place = 0; place < std::min(std::ssize(legendsItems), std::ssize(legends)); ++place)
        legendsItems[place]->Setup(legends[place], (place + 1) * DecisecondsPerRow);
}

void State_Leaderboards::RestoreView()
{
    TransformEx::SetAnchordPositionY(ListOf(*currentItemTemplate), LastPositionCurrent());
    TransformEx::SetAnchordPositionY(ListOf(*top100ItemTemplate), LastPositionTop100());
    TransformEx::SetAnchordPositionY(ListOf(*overallItemTemplate), LastPositionOverall());
    const int tab = LastSelectedTab();
    // An index outside the list falls back to the first tab. There must be at least one, or at()
    // throws.
    tabs.at(tab >= 0 && tab < std::ssize(tabs) ? tab : 0)->SetOn(true);
}
