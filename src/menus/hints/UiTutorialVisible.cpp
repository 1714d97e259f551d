/*
 * Decides when each marker is visible, by running a check over a shared list of the live ones. A
 * marker joins the list in Start() and leaves it when destroyed; an opened state or an upgraded
 * racer checks them all again. CheckStartegy() turns the strategy into a condition, Show() applies
 * the once-only rule and binds the click, and Hide() stores that click and destroys the marker.
 */
#include "menus/hints/UiTutorialVisible.h"

#include "app/Game.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "engine/base/Text.h"
#include "engine/canvas/Button.h"
#include "engine/device/Preferences.h"
#include "garage/selection/State_SelectRacer.h"
#include "garage/upgrade/State_Upgrade.h"

using Extensions::GetTutorialValue;
using Halvik::GameManager;

HALVIK_REGISTER(UiTutorialVisible)

namespace {

constexpr int SuggestedSwatch = 18;

bool IsSpeedUpgraded()
{
    const Shared<RacerProfile> racer = Profile::Racers::GetById(Profile::Racers::CurrentId());
    return racer && racer->Level().Speed() > 0;
}

} // namespace

void UiTutorialVisible::Init()
{
    GameManager::OnOpenState.Add([](Halvik::GameState*) { CheckAll(); });
    Halvik::Game::Events::OnRacerUpgraded.Add(CheckAll);
}

void UiTutorialVisible::CheckAll()
{
    // No check may add or erase a marker during this loop, since either can invalidate its
    // iterators.
    for (UiTutorialVisible* marker : all)
        marker->CheckStartegy();
}

Task UiTutorialVisible::Start()
{
    // Taken before the first check, because MoveOntoSwatch() changes the parent and with it the
    // path.
    path = GetPath();
    all.push_back(this);
    SetActive(false);
    CheckStartegy();
    return {};
}

void UiTutorialVisible::CheckStartegy()
{
    const int step = Profile::Tutorials();
    // Beyond this step a check changes nothing: a visible marker stays, and a new one remains
    // hidden by Start().
    if (step > GetTutorialValue(PlayerJourney::home_challenges))
        return;

    const int opening = GetTutorialValue(journey);
    switch (strategy) {
    case Strategy::None:
        Show(false);
        break;
    // If the feature opens at step 5 and the player is at 5, Less hides the marker, while
    // LessEqual and Equal show it.
    case Strategy::Less:
        CheckAndShow(false, step < opening);
        break;
    case Strategy::LessEqual:
        CheckAndShow(false, step <= opening);
        break;
    case Strategy::Equal:
        CheckAndShow(false, step == opening);
        break;
    case Strategy::FirstTimeInGallery:
        CheckAndShow(false, GameManager::IsCurrent<State_SelectRacer>());
        break;
    case Strategy::AfterFirstUpgrade:
        CheckAndShow(false, GameManager::IsCurrent<State_Upgrade>() && IsSpeedUpgraded());
        break;
    case Strategy::FirstCostumeSelectColor:
        if (Show(false))
            MoveOntoSwatch();
        break;
    case Strategy::IntroduceStoryline:
        CheckAndShow(true, GetTutorialValue(PlayerJourney::home_story) <= step && step < opening);
        break;
    }
}

bool UiTutorialVisible::CheckAndShow(bool force, bool isOk)
{
    if (isOk)
        return Show(force);
    // The showed flag stays set, so a marker hidden here returns only by force.
    SetActive(false);
    return false;
}

bool UiTutorialVisible::Show(bool force)
{
    // The default of 1 lets a marker without a stored click appear; Hide() stores 0.
    if (!force && (showed || Preferences::GetInt(path, 1) <= 0))
        return false;
    showed = true;
    SetActive(true);
    HideOnClick();
    return true;
}

void UiTutorialVisible::Hide()
{
    if (!showed)
        return;
    Preferences::SetInt(path, 0);
    DestroySceneObject();
}

std::string UiTutorialVisible::GetPath() const
{
    return "UiTutorialVisible.CanShow." + Text::Replace(Owner().Path(), "/", ".");
}

void UiTutorialVisible::MoveOntoSwatch()
{
    const SceneObject& palette = *Owner().Parent();
    // Index 18 needs at least 19 children, and the marker cannot become its own parent.
    if (SuggestedSwatch >= palette.ChildCount() || &palette.Child(SuggestedSwatch) == &Owner())
        return;
    Owner().SetParent(&palette.Child(SuggestedSwatch));
    AsRect()->SetAnchoredPosition({});
    // Show() looked for a button before the move, so the one above the new place is bound now.
    HideOnClick();
}

void UiTutorialVisible::HideOnClick()
{
    if (Button* button = GetComponentInParent<Button>()) {
        // Removing first keeps repeated calls from stacking handlers.
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { Hide(); });
    }
}
