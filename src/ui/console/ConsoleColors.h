/*
 * Defines the console's colour constants; good is green and bad is red.
 */
#pragma once

#include "engine/base/Color.h"

namespace Halvik::Console::Colors {

inline constexpr Color Good = Color::Green;
inline constexpr Color Warning{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Bad = Color::Red;

} // namespace Halvik::Console::Colors
