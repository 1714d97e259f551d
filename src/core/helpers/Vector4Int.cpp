/*
 * Writes the four numbers with commas and no blanks: 1,2,3,4.
 */
#include "core/helpers/Vector4Int.h"

#include <fmt/core.h>

std::string Vector4Int::ToString() const
{
    return fmt::format("{},{},{},{}", x, y, z, w);
}
