#pragma once

#include "engine/canvas/Button.h"

namespace ButtonEx {

/// Also fades the button's own panel group, when it has one. Does nothing for no button.
void SetInteractable(Button* button, bool interactable);

} // namespace ButtonEx
