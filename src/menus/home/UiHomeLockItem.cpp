/*
 * Settles once, at start, whether a place is locked or open, from the player's journey step. A
 * later change of step has no effect until the component starts again.
 */
#include "menus/home/UiHomeLockItem.h"

#include "data/profile/Profile.h"
#include "engine/device/Preferences.h"
#include "menus/hints/Popup_Tutorial.h"

HALVIK_REGISTER(UiHomeLockItem)

bool UiHomeLockItem::IsOpenedOnce() const
{
    return Preferences::GetInt(OpenedOnceString()) == 1;
}

void UiHomeLockItem::UpdateVisual()
{
    if (newLabelObject)
        newLabelObject->SetActive(!IsOpenedOnce());
}

Task UiHomeLockItem::Start()
{
    // The opening step itself counts as open: at step 5, a place that opens at 5 is unlocked.
    if (Profile::Tutorials() < Extensions::GetTutorialValue(playerJourney))
        Lock();
    else
        Unlock();
    return {};
}

void UiHomeLockItem::Lock()
{
    if (newLabelObject)
        newLabelObject->SetActive(false);
    padlock->SetActive(true);
    for (const Ref<SceneObject>& object : hiddenWhileLocked)
        object->SetActive(false);
    Owner().SetLocalScale(Vec3{disbaledScale});
    for (const Ref<Graphic>& image : images)
        image->color = button->disabledColor;

    // Clearing first leaves the hint as the button's only action.
    button->onClick.Clear();
    button->onClick.Add([] { Popup_Tutorial::Display("home_islocked", false, {}); });
}

void UiHomeLockItem::Unlock()
{
    UpdateVisual();
    // Added beside the action that opens the place, not instead of it.
    button->onClick.Add(*this, [this] {
        Preferences::SetInt(OpenedOnceString(), 1);
        UpdateVisual();
    });
}
