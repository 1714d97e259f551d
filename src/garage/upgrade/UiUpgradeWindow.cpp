/*
 * Registers the window component, which has no behaviour of its own.
 */
#include "garage/upgrade/UiUpgradeWindow.h"

HALVIK_REGISTER(UiUpgradeWindow)
