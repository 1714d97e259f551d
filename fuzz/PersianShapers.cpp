// Players' names reach the shapers, so any bytes must come out whole: same lines, no broken character.
#include "Fuzzing.h"
#include "core/text/PersianTextUI.h"
#include "engine/base/Text.h"
#include "ui/localization/PersianRichText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

using Fuzzing::Require;

std::ptrdiff_t Count(std::string_view text, char16_t unit)
{
    return std::ranges::count(Text::ToUtf16(text), unit);
}

void Check(std::string_view text)
{
    using namespace Halvik::Localization;
    const std::string fixed = PersianRichText::Fix(text);
    Require(Text::Length(fixed) == Text::Length(text));
    for (const std::string& shaped : {PersianTextUI::ShapeText(text), PersianTextUI::ShapeRichedText(text), fixed}) {
        Require(Text::Length(shaped) <= Text::Length(text));
        for (const char16_t kept : {u'\n', u' ', u'\uFFFD'})
            Require(Count(shaped, kept) == Count(text, kept));
    }
}

/// Random bytes are hardly ever Persian, so each also picks a piece that the shapers care about.
std::string Spell(std::string_view bytes)
{
    constexpr std::string_view Pieces[] = {"ل", "ا", "ب", "\u064A", "\u200C", " ",   ".",    "\n",
                                           "(", "<", ">", "7",      "x",      "<b>", "</b>", "\U0001F3C1"};
    return Fuzzing::Spell(bytes, Pieces);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    Check(bytes);
    Check(Spell(bytes));
    return 0;
}
