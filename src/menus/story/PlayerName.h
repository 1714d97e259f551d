#pragma once

#include <string>
#include <string_view>

/// The player's name inside the game's own lines.
namespace PlayerName {

/// The name, ready to stand in a line of the present language. A right-to-left label shapes its whole text, the name
/// with it; a left-to-right one shapes nothing, so there a Persian name must come shaped.
std::string ForLine(std::string_view name);
/// Every "@" of the line becomes the player's name. Do it last, so that nothing in the name is replaced.
std::string Into(std::string_view line);

} // namespace PlayerName
