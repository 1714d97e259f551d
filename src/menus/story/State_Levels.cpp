/*
 * Start reveals this screen's panels and has nothing to wait for.
 */
#include "menus/story/State_Levels.h"

#include "core/screens/UiShowHide.h"

HALVIK_REGISTER(State_Levels)

Task State_Levels::Start()
{
    UiShowHide::ShowAll(this);
    return {};
}
