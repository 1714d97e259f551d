/*
 * Registers the Plugin asset type, whose data is declared in the header.
 */
#include "core/dev/Plugin.h"

#include "engine/base/Types.h"

HALVIK_REGISTER(Plugin)
