/*
 * Gives the defaults: a closed screen lasts until its slowest panel has hidden, and back goes
 * through the manager.
 */
#include "core/screens/GameState.h"

#include "core/screens/UiShowHide.h"

namespace Halvik {

float GameState::PreClose()
{
    return UiShowHide::HideAll(Owner());
}

void GameState::Back()
{
    gameManager()->Back(this);
}

void GameState::Reset()
{
    Owner().SetName(TypeName(typeid(*this)));
}

} // namespace Halvik
