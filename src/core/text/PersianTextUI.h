#pragma once

#include <ctime>
#include <string>
#include <string_view>

/// Turns Persian in its logical order into what a renderer that only draws left to right must be given: letters in
/// their joined forms, Persian digits, mirrored brackets, and everything but embedded Latin and numbers reversed.
///
/// A line is cut into runs of one direction, a run into tokens (words and gaps), and a token is shaped letter by
/// letter. Every function is pure and usable from any thread. Shape a text once: the result is no longer logical.
namespace Halvik::Localization::PersianTextUI {

/// For a plain label. The lines keep their order.
std::string ShapeText(std::string_view text);
/// The same for a text that reads left to right, such as an English sentence carrying a Persian name: only its
/// Persian runs are turned about.
std::string ShapeLeftToRightText(std::string_view text);
/// For a label with rich-text tags, each pair of which stays around its own words. A pair must not span lines.
std::string ShapeRichedText(std::string_view text);

/// Negative, zero or positive, by the order of the Persian alphabet.
int Compare(std::string_view a, std::string_view b);
/// "year/month/day hour:minute" in the solar calendar, unpadded; empty for a time outside it.
std::string GetPersianDateTime(const std::tm& dateTime);

// The steps of shaping, in UTF-16.

enum class CharType { LTR, RTL, Neutral, Space };

std::u16string ShapeLine(std::u16string_view text, bool rightToLeft);
std::u16string ShapeRichedLine(std::u16string_view text);
std::u16string ShapeRun(std::u16string_view text, bool rightToLeft);
std::u16string ShapeTokenPersian(std::u16string_view token, bool rightToLeft);
char16_t GetGlyph(char16_t character, char16_t previous, char16_t next, bool rightToLeft);
/// Drops the non-joiners, which have done their work, and turns Arabic digits into Persian ones.
std::u16string FinalCheck(std::u16string text);

/// Both take at least one character at scanIndex, which must lie inside the text, and move the index past their result.
std::u16string_view GetNextRun(std::u16string_view text, std::size_t& scanIndex, bool textRightToLeft,
                               bool& runRightToLeft);
std::u16string_view GetNextToken(std::u16string_view text, std::size_t& scanIndex, bool textRightToLeft,
                                 CharType& type);

CharType GetCharType(char16_t character, bool textRightToLeft);
bool JoinsNext(char16_t character);
bool JoinsPrevious(char16_t character);
bool IsRightToLeftOrdered(char16_t character, bool textRightToLeft);
bool IsNeutral(char16_t character);
bool CharTypesCompatibleForToken(CharType first, CharType second);
bool CharTypesCompatibleForRun(CharType first, CharType second);

} // namespace Halvik::Localization::PersianTextUI
