#pragma once

#include "engine/canvas/Button.h"

/// Buttons that lead out of the game.
namespace Links {

/// The button opens the address in the desktop's own program. Without an address it is hidden.
void Bind(Button& button, const std::string& url);

} // namespace Links
