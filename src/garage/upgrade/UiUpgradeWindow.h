#pragma once

#include "engine/scene/Component.h"

/// Marks the window of the upgrade screen, which State_Upgrade fills.
class UiUpgradeWindow final : public Component {
    HALVIK_FIELDS(UiUpgradeWindow, Component)
};
