/*
 * Checks the path of a text from the packaged language files to the screen: loading and
 * validation, the choice of language, labels that follow it, the shaping, wrapping and aligning of
 * Persian, the typing effect, the input field and the filter for bad words. Expected Persian is
 * mostly written as ShapeText of the plain text, since labels hold the shaped form. Language and
 * word list are static, so a test sets what it needs. The last two tests read the packaged texts
 * and guard their content, not the code.
 */
#include "core/text/PersianTextUI.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "ui/UiFixture.h"
#include "ui/localization/BadWordsFinder.h"
#include "ui/localization/LocalKit.h"
#include "ui/localization/LocalTextMesh.h"
#include "ui/localization/LocalTextUi.h"
#include "ui/localization/TextEx.h"
#include "ui/localization/TextTyper.h"
#include "ui/localization/UIPersianInputField.h"

using namespace Halvik::Localization;
using PersianTextUI::ShapeText;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Localization : public UiFixture {
protected:
    /// The files get the ids 0, 1, … and stand in the index in the opposite order.
    void Package(const std::vector<std::string>& files) const
    {
        std::string index;
        for (std::size_t id = 0; id < files.size(); ++id) {
            Write(fmt::format("LocalKit/{}.json", id), files[id]);
            index = fmt::format("{{path: LocalKit/{0}, dire: LocalKit/, ids: [{0}]}}, {1}", id, index);
        }
        Write("Configs/ResourceFiles.asset.yaml", "type: ResourceFiles\nfiles: [" + index + "]");
    }

    LocalTextUi& MakeLabel(std::string_view fields)
    {
        // The texts are loaded before the label is made, so its key can be resolved from the first
        // frame.
        LocalKit::LoadFromJson(R"({"lap": ["Lap {0}", "دور {0}"], "go": ["Go", "برو"]})");
        return Make<LocalTextUi>(fmt::format(
            "{{anchor: center, size: [900, 50], Label: {{alignment: UpperLeft}}, LocalTextUi: {{target: ., {}}}}}",
            fields));
    }

    /// Every text that the label shows until the frames have passed.
    std::vector<std::string> Watch(const Label& label, int frames)
    {
        std::vector<std::string> seen;
        for (; frames > 0; --frames) {
            Step(1);
            // Records changes alone, so a text that stays for several frames appears once.
            if (seen.empty() || seen.back() != label.text)
                seen.push_back(label.text);
        }
        return seen;
    }

    static void SpeakPersian() { LocalKit::SetLanguageIndex(LocalKit::Persian, true); }
};

TEST_F(Localization, HigherFilesReplaceWholeEntriesAndABadOneEndsTheLoading)
{
    // File 1 replaces "a", file 2 is faulty because "c" is not a list, and file 3 comes after the
    // fault.
    Package({R"({"7": ["seven", "هفت"], "a": ["old", "کهنه"]})", R"({"a": ["new"]})", R"({"b": ["x"], "c": 1})",
             R"({"d": ["x", "y"]})"});
    LocalKit::OnRuntimeInitialize();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LocalKit/2.json")));
    // "b" stands before the fault in its file and is still missing: a file counts as a whole or
    // not at all.
    EXPECT_FALSE(LocalKit::Exist("b") || LocalKit::Exist("d"));

    EXPECT_TRUE(LocalKit::IsPersian() && LocalKit::IsRtl());
    EXPECT_EQ(LocalKit::Get(7), "هفت");
    // The newer entry has no Persian text. The key is shown, and not the Persian of the older
    // file, because entries are replaced and never merged.
    EXPECT_EQ(LocalKit::Get("a"), "a");

    LocalKit::SetLanguageIndex(LocalKit::English, false);
    EXPECT_EQ(LocalKit::Get("a"), "new");
    // An unknown number is shown as itself, like an unknown key.
    EXPECT_EQ(LocalKit::Get(8), "8");
    // Each default is 1, so the sum is 0 only when both settings were stored as 0.
    EXPECT_EQ(Preferences::GetInt("LocalKit.Index", 1) + Preferences::GetInt("LocalKit.Rtl", 1), 0);
}

TEST_F(Localization, TheContentCheckRefusesFaultyTextsAndUnknownKeys)
{
    // {{x}} is an escaped brace and no placeholder, so both texts use {0} alone and agree.
    Package({R"({"fine": ["{0} {{x}}", "{0}"]})"});
    EXPECT_NO_THROW(LocalKit::Validate());
    // Among the faults are a missing language, an empty text and placeholders that differ between
    // the languages.
    for (const char* texts : {R"(["alone"])", R"(["a", ""])", R"(["{0}", "{1}"])", R"(["OK", "تأیید"])"}) {
        Write("LocalKit/0.json", fmt::format(R"({{"fine": {}}})", texts));
        // Drops the cached copy, without which the rewritten file would not be read.
        Resources::Clear();
        EXPECT_THROW(LocalKit::Validate(), DataError) << texts;
    }

    EXPECT_NO_THROW(MakeLabel("stringKey: go").Validate());
    EXPECT_THROW(MakeLabel("stringKey: gone").Validate(), DataError);
}

TEST_F(Localization, IdleAndHiddenLabelsFollowTheLanguageWithTheirArguments)
{
    LocalTextUi& shown = MakeLabel("stringKey: lap, autoAlign: true");
    LocalTextUi& hidden = MakeLabel("stringKey: go");
    LocalTextUi& unshaped = MakeLabel("stringKey: go, autoShape: false");
    auto& mesh = Make<LocalTextMesh>(
        "{TextMesh: {alignment: Left}, LocalTextMesh: {displayText: ., stringKey: go, autoAlign: true}}");
    shown.SetFormatedText(12);
    Step(1);
    // Hidden before the language changes, so it has to catch up when it is shown again.
    hidden.SetVisible(false);
    EXPECT_EQ(shown.target->text, "Lap 12");
    // An idle label switches itself off and gets no frames, so the new language must reach it
    // another way.
    EXPECT_FALSE(shown.IsEnabled());

    SpeakPersian();
    hidden.SetVisible(true);
    // The argument 12 was given once, in English, and must be kept to fill the Persian template.
    EXPECT_EQ(shown.target->text, ShapeText("دور 12"));
    EXPECT_EQ(shown.Alignment(), TextAnchor::UpperRight);
    EXPECT_EQ(hidden.target->text, ShapeText("برو"));
    // Without autoShape the letters stay as they are in the file.
    EXPECT_EQ(unshaped.target->text, "برو");
    EXPECT_EQ(mesh.displayText->text, ShapeText("برو"));
    EXPECT_EQ(mesh.displayText->alignment, TextMesh::Alignment::Right);
}

TEST_F(Localization, AGivenTextIsNeverAFormatAndAKeyWinsOverIt)
{
    LocalTextUi& plain = MakeLabel("currnetText: '{0} m'");
    // The argument goes in as it is: its {1} is text and is not filled again.
    plain.SetFormatedText("{1}");
    EXPECT_THROW(plain.SetFormatedText(), FormatError);
    // The failed call before has left the last good text standing.
    EXPECT_EQ(plain.target->text, "{1} m");
    // Leading digits are the font size and the rest is the text, so this shows {0} at size 24.
    plain.SetSizedText("24{0}");
    EXPECT_EQ(plain.target->text, "{0}");
    EXPECT_EQ(plain.target->fontSize, 24);
    // Zero is no size, so the whole string counts as text.
    plain.SetSizedText("0a");
    EXPECT_EQ(plain.target->text, "0a");

    LocalTextUi& keyed = MakeLabel("stringKey: go");
    Step(1);
    keyed.SetText("other");
    EXPECT_EQ(keyed.target->text, "Go");
}

TEST_F(Localization, AnAutomaticWidthKeepsTheMarginAroundTheText)
{
    auto& label = Make<LocalTextUi>(R"(
anchor: center
LocalTextUi: {target: Text, autoWidth: true}
children: [{name: Text, anchor: stretch, margin: 5, Label: {}}])");
    label.SetText("A rather long caption");
    Step(1);
    // The margin of 5 on either side makes the 10.
    EXPECT_NEAR(label.AsRect()->Width(), label.target->PreferredWidth() + 10, 0.01);
}

TEST_F(Localization, PersianWrapsFromTheRightAndAgainWhenTheRectangleChanges)
{
    SpeakPersian();
    LocalTextUi& label = MakeLabel("autoAlign: true");
    label.target->wrap = true;
    label.SetText("سرعت 120 سرعت\nتمام");
    Step(1);
    EXPECT_EQ(label.target->text, ShapeText("سرعت 120 سرعت\nتمام"));

    // Just wide enough for the first two words, so the third moves to the next line. No frame is
    // stepped here or below: the wrapping follows the rectangle at once.
    label.AsRect()->SetWidth(label.target->Settings().PreferredWidth(ShapeText(" سرعت 120")) + 2);
    EXPECT_EQ(label.target->text, ShapeText("سرعت 120\nسرعت\nتمام"));
    // Narrower than two words, so each gets its own line. The break given in the text stays in
    // every case.
    label.AsRect()->SetWidth(21);
    EXPECT_EQ(label.target->text, ShapeText("سرعت\n120\nسرعت\nتمام"));
    // At a width of 20 the text is no longer wrapped and stands as it was given; 21 is the first
    // width here that wraps.
    label.AsRect()->SetWidth(20);
    EXPECT_EQ(label.target->text, ShapeText("سرعت 120 سرعت\nتمام"));
}

TEST_F(Localization, APlainLabelIsShapedByItsContentAndAlignedByItsFirstLetter)
{
    auto& label = Make<Label>("{anchor: center, Label: {alignment: LowerRight}}");
    EXPECT_EQ(TextEx::SetText(&label, "Ace 7.", true)->text, "Ace 7.");
    // Only the horizontal part follows the text: LowerRight turns into LowerLeft and stays at the
    // bottom.
    EXPECT_EQ(label.alignment, TextAnchor::LowerLeft);
    // A Latin first letter keeps the text's order, and only its Persian is shaped.
    EXPECT_EQ(TextEx::SetText(&label, "Ace سام", true)->text, "Ace " + ShapeText("سام"));
    EXPECT_EQ(label.alignment, TextAnchor::LowerLeft);
    // The digit is no letter, so the first letter is Persian and the whole line is shaped.
    EXPECT_EQ(TextEx::SetText(&label, "9 سام")->text, ShapeText("9 سام"));
    // The last argument makes the text count as Persian despite its Latin start; below it also
    // turns the digit 7 into a Persian one.
    EXPECT_EQ(TextEx::SetText(&label, "Ace سام", false, true)->text, ShapeText("Ace سام"));
    EXPECT_EQ(TextEx::SetText(&label, "سام", true)->alignment, TextAnchor::LowerRight);
    EXPECT_EQ(TextEx::SetText(&label, "7", false, true)->text, "۷");
}

TEST_F(Localization, AnEnglishSentenceThatCarriesAPersianNameKeepsItsOrderWhenWrapped)
{
    auto& label = Make<Label>("{anchor: center, size: [120, 200], Label: {wrap: true}}");
    const std::string sentence = "The garage of سارا could not be opened. Please try again later.";
    // The sentence is wider than 120, yet no line breaks are put in. The name alone is shaped, and
    // the English words keep their places.
    EXPECT_EQ(TextEx::SetTextAndWrap(&label, sentence, false, false)->text,
              "The garage of " + ShapeText("سارا") + " could not be opened. Please try again later.");
}

TEST_F(Localization, AnInputFieldShowsShapedTextAndKeepsTheRawOne)
{
    auto& field = Make<UIPersianInputField>(R"(
anchor: center
InputField: {label: Text}
UIPersianInputField: {}
children: [{name: Text, anchor: stretch, Label: {alignment: MiddleLeft}}])");
    // Holds outer spaces and an Arabic yeh. Both stay in the raw text, while the shown text is
    // trimmed and has the Persian letter.
    field.inputField->SetText(" عل\u064A ");
    Step(1);
    EXPECT_EQ(field.inputField->GetText(), " عل\u064A ");
    EXPECT_EQ(field.inputText->text, ShapeText("علی"));
    EXPECT_EQ(field.inputText->alignment, TextAnchor::MiddleRight);
    // The field's own label is made transparent, or the raw text would show through the shaped
    // one.
    EXPECT_EQ(field.inputField->label->color.a, 0);

    // Without an input field beside it the component switches itself off and does not fail.
    EXPECT_FALSE(Make<UIPersianInputField>("{UIPersianInputField: {}}").IsEnabled());
}

constexpr const char* Typer = "{anchor: center, Label: {}, TextTyper: {}}";

TEST_F(Localization, TheTyperKeepsItsPaceInRealTimeAndFinishesOnce)
{
    int finished = 0;
    auto& typer = Make<Halvik::TextTyper>(Typer).Setup([&] { ++finished; });
    // Typing must go on while the game time stands still.
    Time::SetScale(0);
    typer.target->text = std::string(40, 'x');
    // The 40 letters take between 1.04 and 1.1 seconds, so the two checks hold the pace from both
    // sides.
    Wait(1.04f);
    EXPECT_EQ(finished, 0);
    Wait(0.06f);
    EXPECT_EQ(finished, 1);

    typer.target->text = "skipped";
    Step(2);
    typer.Skip();
    EXPECT_EQ(typer.target->text, "skipped");
    Wait(1);
    // Skipping finishes the text once; the second that follows must not report it again.
    EXPECT_EQ(finished, 2);
}

TEST_F(Localization, TheTyperRevealsPersianLinesFromTheirRightEnds)
{
    SpeakPersian();
    auto& typer = Make<Halvik::TextTyper>(Typer);
    // These letters are already shaped and stored from left to right, so the Persian reading
    // starts at the end of the string. Each line therefore grows towards its front, and the second
    // begins when the first is whole.
    typer.target->text = "\uFE8E\uFE91\ncd";
    EXPECT_THAT(Watch(*typer.target, 10), ElementsAre("\uFE91", "\uFE8E\uFE91", "\uFE8E\uFE91\nd", "\uFE8E\uFE91\ncd"));
}

TEST_F(Localization, ANewTextEndsTheTypingOfTheOldOne)
{
    for (const bool rtl : {false, true}) {
        // false selects index 0 written from the left, true selects index 1 written from the
        // right.
        LocalKit::SetLanguageIndex(rtl, rtl);
        int finished = 0;
        auto& typer = Make<Halvik::TextTyper>(Typer).Setup([&] { ++finished; });
        typer.target->text = "the old text";
        Step(2);
        // Two equal letters look the same revealed from either end, so one expectation serves both
        // directions.
        typer.target->text = "nn";
        EXPECT_THAT(Watch(*typer.target, 30), ElementsAre("n", "nn"));
        // The old text was dropped and did not finish, so one call is left, for the new one.
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(Localization, BadWordsAreFoundThroughDisguisesAndTakenLiterally)
{
    // With no list loaded nothing counts as bad.
    EXPECT_FALSE(BadWordsFinder::HasBadWord("bad"));
    // The list has Windows line ends, outer spaces, an Arabic yeh and signs with a meaning in
    // patterns. The blank line must be skipped, because an empty word would be found in every
    // text.
    Write("Words.txt", "bad\r\n  \r\n ز\u064Aر \nq.(\n");
    Spawn("BadWordsFinder: {badWords: Words}");

    // Case, repeated letters, digits, punctuation and the zero width non-joiner do not hide a
    // word, nor does its place inside a longer one. Both forms of yeh count as the same letter.
    for (const char* text : {"bad", "sinBBaD!", "b 4_a.d", "b۲a\u200Cd", "زیر", "ز-\u064A\u064Aر", "q.("})
        EXPECT_TRUE(BadWordsFinder::HasBadWord(text)) << text;
    // A foreign letter between the others does break a word, in either script, and the dot of
    // "q.(" stands for a dot alone.
    for (const char* text : {"", " ", "bead", "bسad", "زبیر", "qx("})
        EXPECT_FALSE(BadWordsFinder::HasBadWord(text)) << text;
    // The replacement is literal too: $1 is not filled in from the match, and the backslash stays.
    EXPECT_EQ(BadWordsFinder::Censore("b.a.d زیر ok", "$1\\"), "$1\\ $1\\ ok");
}

TEST(PackagedTexts, TheWordListSparesOrdinaryNames)
{
    // Loads the list that ships with the game. Since words match inside longer ones, a short entry
    // could refuse ordinary names, which the names below guard against.
    BadWordsFinder::Initialize(Text::Split(Resources::Load<TextAsset>("Texts/BadWords")->text, '\n'));
    for (const char* name :
         {"Hassan", "Classic Racer", "Yoshito", "Peacock", "Grape", "کسری", "عکاس", "شکیرا", "سمیرا"})
        EXPECT_FALSE(BadWordsFinder::HasBadWord(name)) << name;
    for (const char* name : {"B.a.s.t.a.r.d", "بی\u200Cشرف"})
        EXPECT_TRUE(BadWordsFinder::HasBadWord(name)) << name;
}

TEST(PackagedTexts, TheFirstChapterCallsThePlayerByNoNameSinceNoneHasBeenAskedForYet)
{
    const DataNode story = DataNode::ParseJson(Resources::ReadFile("LocalKit/Story.json").value_or(""));
    int lines = 0;
    for (const DataNode& entry : story.Items())
        if (entry.Key().starts_with("8_Sam") || entry.Key().starts_with("story_dialog_boardwalk"))
            for (const DataNode& language : entry.Items()) {
                ++lines;
                // The '@' is taken as the mark for the player's name, so no language of these
                // lines may contain it.
                EXPECT_EQ(language.AsString().find('@'), std::string::npos) << entry.Key();
            }
    // Without this a missing file or renamed keys would leave the loop nothing to check, and the
    // test would still pass.
    EXPECT_GT(lines, 4);
}

} // namespace
