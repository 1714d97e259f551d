/*
 * Shapes a text that may be Persian, puts it into a label and breaks it into lines from the right.
 * Both kinds of label go through Show, which fits the alignment, picks the way of shaping and
 * reports whether the breaking is left to this code. SetTextAndWrap then sends the shaped text
 * through WrapToFit, WrapLines and WrapLine. Shaping has to come first, since widths are measured
 * on the joined letters. Nothing is kept between calls.
 */
#include "ui/localization/TextEx.h"

#include "core/helpers/CoreEx.h"
#include "core/text/PersianTextUI.h"
#include "engine/base/Text.h"

namespace TextEx {
namespace {

constexpr float NarrowestWrapped = 20;
constexpr float UnlimitedWidth = 99999;

template <class Alignment>
void FitSide(Alignment& alignment, Alignment left, Alignment right, bool rtl)
{
    if (alignment == left || alignment == right)
        alignment = rtl ? right : left;
}

namespace PersianTextUI = Halvik::Localization::PersianTextUI;

/// Whether the first letter that has a direction reads left to right, as in an English sentence that carries a
/// Persian name. Digits take the direction of what they stand in.
bool ReadsLeftToRight(std::string_view text)
{
    for (const char16_t character : Text::ToUtf16(text)) {
        // Only ASCII digits are passed over here, so "12 Ali" is judged by its A.
        if (character >= u'0' && character <= u'9')
            continue;
        const PersianTextUI::CharType type = PersianTextUI::GetCharType(character, false);
        if (type == PersianTextUI::CharType::LTR || type == PersianTextUI::CharType::RTL)
            return type == PersianTextUI::CharType::LTR;
    }
    // A text without any directed letter, such as "2024", does not count as left to right.
    return false;
}

/// Answers whether the text was shaped to read from the right, which the label's own wrapping cannot break.
template <class AnyLabel>
bool Show(AnyLabel& label, std::string_view text, bool autoRtl, bool forcePersian)
{
    // The direction is read from the raw text, before shaping changes its order. An empty text
    // leaves the alignment as it was.
    if (autoRtl && !text.empty())
        FitAlignment(label, CoreEx::IsRtl(text));
    if (!forcePersian && CoreEx::HasRtl(text) && ReadsLeftToRight(text)) {
        label.text = PersianTextUI::ShapeLeftToRightText(text);
        return false;
    }
    // With forcePersian even a purely Latin text counts as shaped, and is therefore broken from
    // the right as well.
    const bool isShaped = forcePersian || CoreEx::HasRtl(text);
    label.text = isShaped ? CoreEx::Persian(text, true) : std::string{text};
    return isShaped;
}

std::string WrapLines(std::string shaped, const TextSettings& settings)
{
    if (settings.extents.x <= 0)
        return shaped;
    std::vector<std::string> lines = Text::Split(shaped, '\n');
    // Each line is wrapped by itself, so the breaks already in the text stay and no word crosses
    // them.
    for (std::string& line : lines)
        line = WrapLine(line, settings);
    return Text::Join(lines, "\n");
}

} // namespace

Label* SetText(Label* label, std::string_view text, bool autoRtl, bool forcePersian)
{
    if (label)
        Show(*label, text, autoRtl, forcePersian);
    return label;
}

TextMesh* SetText(TextMesh* label, std::string_view text, bool autoRtl, bool forcePersian)
{
    if (label)
        Show(*label, text, autoRtl, forcePersian);
    return label;
}

Label* SetTextAndWrap(Label* label, std::string_view text, bool autoRtl, bool forcePersian)
{
    if (label && Show(*label, text, autoRtl, forcePersian))
        label->text = WrapToFit(*label, label->text);
    return label;
}

std::string SetTextAndWrap(const Label& label, std::string_view text)
{
    return WrapLines(CoreEx::Persian(text, true), label.Settings());
}

Label& FitAlignment(Label& label, bool rtl)
{
    // At most one of the three calls changes the anchor, since each knows only its own row.
    FitSide(label.alignment, TextAnchor::UpperLeft, TextAnchor::UpperRight, rtl);
    FitSide(label.alignment, TextAnchor::MiddleLeft, TextAnchor::MiddleRight, rtl);
    FitSide(label.alignment, TextAnchor::LowerLeft, TextAnchor::LowerRight, rtl);
    return label;
}

TextMesh& FitAlignment(TextMesh& label, bool rtl)
{
    FitSide(label.alignment, TextMesh::Alignment::Left, TextMesh::Alignment::Right, rtl);
    return label;
}

std::string WrapLine(std::string_view line, const TextSettings& settings)
{
    // A width of 20 or less counts as no limit, while 21 is taken as it is.
    const float limit = settings.extents.x > NarrowestWrapped ? settings.extents.x : UnlimitedWidth;
    const float blank = settings.PreferredWidth(" ");
    const std::vector<std::string> words = Text::Split(line, ' ');

    std::vector<std::string> lines;
    std::string current;
    float width = 0;
    // With a limit of 100, a blank of 5 and words a, b, c of 30, 40 and 50, c and b add up to 55 +
    // 45 = 100 and still fit. Then a would make 135, so "b c" becomes the top line and "a" the
    // next.
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        const float wordWidth = blank + settings.PreferredWidth(*word);
        // A word wider than the limit gets a line to itself, with no empty line before it.
        if (width + wordWidth > limit && !current.empty()) {
            lines.push_back(std::exchange(current, {}));
            width = 0;
        }
        // Words arrive last first, so each goes in front to keep the line's visual order.
        current.insert(0, current.empty() ? *word : *word + ' ');
        width += wordWidth;
    }
    if (!current.empty())
        lines.push_back(std::move(current));
    return Text::Join(lines, "\n");
}

std::string WrapToFit(const Label& label, std::string shaped)
{
    return label.wrap ? WrapLines(std::move(shaped), label.Settings()) : shaped;
}

} // namespace TextEx
