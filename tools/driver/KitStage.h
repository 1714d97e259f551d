#pragma once

#include "core/screens/UiShowHide.h"
#include "driver/Driver.h"
#include "engine/assets/Resources.h"
#include "ui/localization/LocalKit.h"

/// Shows the widget kit's sheet, over which the shared popups can open, without starting the game.
inline SceneObject& ShowKitStage(Driver& driver, bool isPersian = false)
{
    namespace LocalKit = Halvik::Localization::LocalKit;
    LocalKit::OnRuntimeInitialize();
    LocalKit::SetLanguageIndex(isPersian ? LocalKit::Persian : LocalKit::English, isPersian);
    SceneObject& stage = Instantiate(*Ref{Resources::LoadTemplate("Kit/Stage")});
    UiShowHide::ShowAll(stage);
    driver.Wait(1);
    return stage;
}
