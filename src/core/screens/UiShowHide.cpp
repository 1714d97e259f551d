/*
 * Moves and fades panels through two blenders. Show and Hide only record a pending move and switch
 * the controls; Update counts the delay down, then BeginPendingMove sets the destinations that the
 * blenders approach in later frames.
 */
#include "core/screens/UiShowHide.h"

#include "engine/canvas/Canvas.h"

namespace {

constexpr float TravelUnit = 500;
/// Long enough for the slide and the fade to look finished.
constexpr float HideDuration = 0.5f;

std::vector<UiShowHide*> EnabledPanels(SceneObject& parent)
{
    std::vector<UiShowHide*> panels = parent.GetComponentsInChildren<UiShowHide>();
    // A disabled panel must not lengthen the wait that HideAll answers.
    std::erase_if(panels, [](const UiShowHide* panel) { return !panel->IsActiveAndEnabled(); });
    return panels;
}

} // namespace

HALVIK_REGISTER(UiShowHide)

void UiShowHide::ShowAll(ObjectArg parent)
{
    for (UiShowHide* panel : EnabledPanels(*parent))
        panel->Show();
}

float UiShowHide::HideAll(ObjectArg parent)
{
    float longest = 0;
    for (UiShowHide* panel : EnabledPanels(*parent))
        longest = std::max(longest, panel->Hide());
    return longest;
}

void UiShowHide::Show()
{
    Schedule(Move::Show, showDelay);
}

float UiShowHide::Hide()
{
    Schedule(Move::Hide, hideDelay);
    return hideDelay + HideDuration;
}

void UiShowHide::SetVisible(bool value)
{
    if (value)
        Show();
    else
        Hide();
}

bool UiShowHide::Visible() const
{
    // Follows the last request, not the position: true during the show delay, and false before
    // OnCreate.
    return canvasGroup && canvasGroup->interactable;
}

void UiShowHide::OnCreate()
{
    // The resting place is read first, since the panel is displaced next and both moves are aimed
    // from it. At rest (0, 0), a show direction of (0, 1) starts it at (0, -500).
    initPosition = rectTransform()->AnchoredPosition();
    position.Setup(initPosition - showDirection * TravelUnit);
    rectTransform()->SetAnchoredPosition(position.current);

    canvasGroup = GetComponent<PanelGroup>() ? GetComponent<PanelGroup>() : &Owner().AddComponent<PanelGroup>();
    // Show may have been called while the object had never been active.
    canvasGroup->interactable = pendingMove == Move::Show;
    canvasGroup->blocksInput = false;
    canvasGroup->alpha = showAlpha;
    alpha.Setup(showAlpha);
}

void UiShowHide::Update()
{
    if (position.Update(Time::Delta()))
        rectTransform()->SetAnchoredPosition(position.current);
    if (alpha.Update(Time::Delta()))
        canvasGroup->alpha = alpha.current;
    // The delay runs only while a move is pending; a delay of 0 still waits for the next Update.
    if (pendingMove != Move::None && (delayTime -= Time::Delta()) <= 0)
        BeginPendingMove();
}

void UiShowHide::Schedule(Move move, float delay)
{
    pendingMove = move;
    delayTime = delay;
    // Before OnCreate there is no group yet; OnCreate then takes the state from pendingMove.
    if (canvasGroup)
        canvasGroup->interactable = move == Move::Show;
}

void UiShowHide::BeginPendingMove()
{
    const bool isShown = std::exchange(pendingMove, Move::None) == Move::Show;
    canvasGroup->blocksInput = isShown;
    alpha.destination = isShown ? 1 : hideAlpha;
    position.destination = isShown ? initPosition : initPosition + hideDirection * TravelUnit;
}
