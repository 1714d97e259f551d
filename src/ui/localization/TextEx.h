#pragma once

#include "engine/canvas/Label.h"
#include "engine/canvas/TextMesh.h"

/// Puts a text that may be Persian, such as a player's name, into a label that is not a localised one.
///
/// The text is shaped when it holds a right-to-left character, or always with forcePersian: as a Persian line, unless
/// its first letter is a Latin one and nothing forces Persian, when it keeps its order and only its Persian words are
/// shaped. With autoRtl the label's alignment follows the direction in which the text begins. Each setter answers its
/// label; a null one is left alone.
namespace TextEx {

Label* SetText(Label* label, std::string_view text, bool autoRtl = false, bool forcePersian = false);
TextMesh* SetText(TextMesh* label, std::string_view text, bool autoRtl = false, bool forcePersian = false);
/// Also breaks shaped lines, from the right, when the label wraps.
Label* SetTextAndWrap(Label* label, std::string_view text, bool autoRtl, bool forcePersian);
/// The text shaped and broken to the label's width. The label does not change.
std::string SetTextAndWrap(const Label& label, std::string_view text);

/// Exchanges left and right where they do not suit the direction. Centred text stays centred.
Label& FitAlignment(Label& label, bool rtl);
TextMesh& FitAlignment(TextMesh& label, bool rtl);

/// Breaks one shaped line. Its logical start is its right end, so words are taken from there; a label's own wrapping
/// would put the end of the sentence on top.
std::string WrapLine(std::string_view line, const TextSettings& settings);
/// The same for every line of a shaped text, when the label wraps.
std::string WrapToFit(const Label& label, std::string shaped);

} // namespace TextEx
