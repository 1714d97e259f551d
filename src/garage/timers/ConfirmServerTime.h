#pragma once

#include "engine/base/Event.h"

/// For whatever grants or charges by the clock: refreshes the server's time under the please-wait overlay, and then
/// runs onConfirmed. When the server cannot be reached the player is told so, and afterFailure runs once that message
/// has closed. Neither runs when the owner has gone.
void ConfirmServerTime(const Object& owner, Action onConfirmed, Action afterFailure = {});
