/*
 * Only registers ColorModel; its factors are plain fields in the header.
 */
#include "data/racers/ColorModel.h"

HALVIK_REGISTER(ColorModel)
