/*
 * Checks Persian text shaping in two ways: against ICU run on the same input, and against expected
 * strings spelled out as code points. ShapeText and ShapeRichedText return text in visual order,
 * so their expected strings read backwards, while Fix keeps Persian in logical order and reverses
 * the Latin runs instead.
 */
#include "core/text/PersianTextUI.h"
#include "engine/base/Text.h"
#include "ui/localization/PersianRichText.h"

#include <gtest/gtest.h>
#include <unicode/ubidi.h>
#include <unicode/ushape.h>

using namespace Halvik::Localization;

namespace {

struct Case {
    const char* logical;
    const char* shaped;
};

/// The same job done by ICU's shaper and its implementation of the Unicode bidirectional algorithm.
std::string ShapeWithIcu(std::string_view line)
{
    const std::u16string logical = Text::ToUtf16(line);
    const int capacity = static_cast<int>(logical.size());
    UErrorCode status = U_ZERO_ERROR;

    // A lam and alef can merge into one glyph, so the shaped text may be shorter than the input
    // and is cut to the length that ICU returns.
    std::u16string joined(capacity, 0);
    joined.resize(u_shapeArabic(logical.data(), capacity, joined.data(), capacity,
                                U_SHAPE_LETTERS_SHAPE | U_SHAPE_DIGITS_EN2AN | U_SHAPE_DIGIT_TYPE_AN_EXTENDED,
                                &status));

    const icu::LocalUBiDiPointer bidi{ubidi_open()};
    // The fixed right-to-left level makes a line that starts with Latin run the same way. The bidi
    // object refers to the text without copying it, so joined must stay unchanged until the
    // reordering is done.
    ubidi_setPara(bidi.getAlias(), joined.data(), static_cast<int>(joined.size()), UBIDI_RTL, nullptr, &status);
    std::u16string visual(capacity, 0);
    // The zero width non-joiner is among the controls removed here, which is why letters are
    // shaped first, while it still separates them.
    visual.resize(ubidi_writeReordered(bidi.getAlias(), visual.data(), capacity,
                                       UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS, &status));
    // ICU calls do nothing once status holds a failure, so this one check covers them all.
    EXPECT_TRUE(U_SUCCESS(status));
    return Text::ToUtf8(visual);
}

TEST(PersianShaping, AgreesWithIcuOnOrdinarySentences)
{
    for (const char* sentence : {
             "سلام، به مسابقه خوش آمدید!",
             "برای ارتقای موتور 1250 سکه لازم است.",
             "آیا می‌خواهید از بازی خارج شوید؟",
             "ماشین Falcon GT را در گاراژ ببینید.",
             "جایزه (دو کارت طلایی) آماده است؛ آن را بگیرید.",
             "زمان باقی‌مانده: 12:30 دقیقه",
             "آماده‌ای؟ 50 سکه برای مرحله 3؟",
             "راننده «شبح» با سرعت 212.5 کیلومتر گذشت",
             "ژاله و ضیا ظهر غذای ثابت صرف کردند و چای پررنگ، مطمئن و حاضر",
         })
        EXPECT_EQ(PersianTextUI::ShapeText(sentence), ShapeWithIcu(sentence)) << sentence;
}

TEST(PersianShaping, GivesEveryLetterTheFormsThatIcuDoes)
{
    for (const char16_t letter : std::u16string_view{u"ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهیئآ"}) {
        // Puts the letter alone, before, between and after ب, which asks for its isolated,
        // initial, medial and final forms.
        const std::string words = Text::Replace("_ _ب ب_ب ب_", "_", Text::ToUtf8({&letter, 1}));
        EXPECT_EQ(PersianTextUI::ShapeText(words), ShapeWithIcu(words)) << words;
    }
}

TEST(PersianShaping, ShapesPlainText)
{
    // سلام becomes three glyphs because its lam and alef merge, whereas لآ stays two. Arabic yeh
    // (U+064A) comes out as the Persian one, and line breaks keep their places because the lines
    // are reordered separately.
    for (const auto& [logical, shaped] : std::initializer_list<Case>{
             {"", ""},
             {"   ", "   "},
             {"سلام", "\uFEE1\uFEFC\uFEB3"},
             {"لآ", "\uFE82\uFEDF"},
             {"با 12", "\u06F1\u06F2 \uFE8E\uFE91"},
             {"ب \u0661\u0662", "\u06F1\u06F2 \uFE8F"},
             {"م\u064A\u200Cروم", "\uFEE1\uFEED\uFEAD\uFBFD\uFEE3"},
             {"ب (x)", "(x) \uFE8F"},
             {"ب-ب", "\uFE8F-\uFE8F"},
             {"Good luck.", ".Good luck"},
             {"ب\n\nبا\n", "\uFE8F\n\n\uFE8E\uFE91\n"},
             {"ب \U0001F3C1", "\U0001F3C1 \uFE8F"},
         })
        EXPECT_EQ(PersianTextUI::ShapeText(logical), shaped) << logical;
}

TEST(PersianShaping, KeepsTagsAroundTheirWords)
{
    // Tags are rebuilt around the reversed words so that an opening tag still precedes its closing
    // one. The first row has no Persian and keeps its digits and its final full stop.
    for (const auto& [logical, shaped] : std::initializer_list<Case>{
             {"<b>Lap</b> 12.", "<b>Lap</b> 12."},
             {"د <b>با</b>", "<b>\uFE8E\uFE91</b> \uFEA9"},
             {"<color=red>د<color=blue>ر</color>و</color>",
              "<color=red>\uFEED<color=blue>\uFEAD</color>\uFEA9</color>"},
             {"<b>د</b><b><i>ر</i></b>", "<b><i>\uFEAD</i></b><b>\uFEA9</b>"},
             {"د</b>", "</b>\uFEA9"},
         })
        EXPECT_EQ(PersianTextUI::ShapeRichedText(logical), shaped) << logical;
}

TEST(PersianShaping, OrdersByTheAlphabet)
{
    // The exact difference is checked, not just its sign. Arabic and Persian yeh compare as equal.
    EXPECT_EQ(PersianTextUI::Compare("پ", "ت"), -1);
    EXPECT_EQ(PersianTextUI::Compare("ک\u064A", "کی"), 0);
    EXPECT_EQ(PersianTextUI::Compare("با", "ب"), 11);
    EXPECT_EQ(PersianTextUI::Compare("a", "ی"), 'a' + 43 - 42);
}

TEST(PersianShaping, FixJoinsInLogicalOrderAndTurnsLatinRound)
{
    // A letter that is already shaped, such as U+FE8F, is joined afresh. The run "top 10" turns
    // round as a whole, and the flag's surrogate pair must not be split.
    for (const auto& [logical, shaped] : std::initializer_list<Case>{
             {"باب", "\uFE91\uFE8Eب"},
             {"\uFE8F\u064A \u0643", "\uFE91\uFBFD \uFED9"},
             {"ب top 10 ب", "ب 01 pot ب"},
             {"ب ab\U0001F3C1", "ب \U0001F3C1ba"},
             {"<color=red><b>ab</b></color>", "<color=red><b>ba</b></color>"},
             {"ب<", "ب<"},
         })
        EXPECT_EQ(PersianRichText::Fix(logical), shaped) << logical;
}

} // namespace
