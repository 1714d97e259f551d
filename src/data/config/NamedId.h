#pragma once

#include <string_view>

/// The last part of an asset's path: "Racers/70_Tern" is "70_Tern".
std::string_view ShortNameOf(std::string_view path);
/// The number that begins the name of a car, part, chapter or character; −1 when there is none.
int IdOfName(std::string_view path);
