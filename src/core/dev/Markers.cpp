/*
 * Registers the marker components, which have no behaviour of their own.
 */
#include "core/dev/Markers.h"

HALVIK_REGISTER(RemoveMissingScripts)
HALVIK_REGISTER(VertHandler)
HALVIK_REGISTER(Halvik::BrushTemplate)
