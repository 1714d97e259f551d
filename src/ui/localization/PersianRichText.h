#pragma once

#include <string>
#include <string_view>

/// A shaper for a renderer that lays text out right to left by itself. Letters take their joined forms but keep their
/// logical order, and embedded Latin and numbers are turned round, so that the renderer's reversal restores them.
/// Our own labels draw left to right and use PersianTextUI instead. Usable from any thread.
namespace Halvik::Localization::PersianRichText {

/// The result has as many UTF-16 units as the input. Tags are copied as they stand.
std::string Fix(std::string_view input);

bool IsFarsi(char16_t character);
char16_t ConvertChar(char16_t previous, char16_t current, char16_t next);

} // namespace Halvik::Localization::PersianRichText
