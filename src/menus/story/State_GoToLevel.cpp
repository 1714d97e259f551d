/*
 * Reveals the panels when the screen starts, and finishes at once.
 */
#include "menus/story/State_GoToLevel.h"

#include "core/screens/UiShowHide.h"

HALVIK_REGISTER(State_GoToLevel)

Task State_GoToLevel::Start()
{
    UiShowHide::ShowAll(this);
    return {};
}
