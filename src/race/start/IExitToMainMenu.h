#pragma once

#include "engine/base/Event.h"

/// A screen of the race flow that can be abandoned for the home screen, as it is when the network fails.
class IExitToMainMenu {
public:
    /// `onLoadGarage` may be empty; it runs once the home screen is open.
    virtual void ExitToMainMenu(bool displayReward, Action onLoadGarage) = 0;

protected:
    ~IExitToMainMenu() = default;
};
