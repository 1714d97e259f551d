/*
 * Starts the two boxes' first waits, and on entry sets up the free-box screen and its tutorial.
 */
#include "garage/boxes/State_LoadingBox.h"

#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "data/config/PlayerJourney.h"
#include "data/profile/Profile.h"
#include "garage/scene/GarageCamera.h"
#include "garage/timers/TimerManager.h"
#include "menus/header/UiHeader.h"
#include "menus/hints/Popup_Tutorial.h"

HALVIK_REGISTER(State_LoadingBox)

void State_LoadingBox::Initialize()
{
    const auto& boxes = GlobalConfig::Shop().loadingBoxPackage;
    // The first timer stands for both: once it exists, neither is set again, so running waits are
    // kept.
    if (boxes.empty() || TimerManager::Exist(TimerManager::Type::FreeBoxItem0))
        return;
    TimerManager::Set(TimerManager::Type::FreeBoxItem0, boxes.front().nextTime);
    TimerManager::Set(TimerManager::Type::FreeBoxItem1, TimerManager::SecondsToEndOfDay());
}

Task State_LoadingBox::Start()
{
    GarageCamera::SetCameraId(GarageCamera::Home);
    UiHeader::Show();
    UiShowHide::ShowAll(this);
    // Moves on just from this exact step, so entering the screen again does not skip a later one.
    if (Profile::Tutorials() == Extensions::GetTutorialValue(PlayerJourney::home_dailybox))
        Profile::SetTutorials(Profile::Tutorials() + 1);
    Popup_Tutorial::Display("dailybox_open", true);
    return {};
}
