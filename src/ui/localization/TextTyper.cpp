/*
 * Replays a label's text character by character. LateUpdate sees that the label holds something
 * other than what the typer wrote, takes that as the new text, empties the label and starts Type,
 * which works through TypeLine and Write. Write keeps the label equal to the text member, and that
 * equality tells the typer's own output from a text set elsewhere.
 */
#include "ui/localization/TextTyper.h"

#include "engine/base/Text.h"
#include "ui/localization/LocalKit.h"

#include <algorithm>

namespace Halvik {
namespace {

constexpr float DelayFactor = 0.75f;

std::vector<std::string> Characters(std::string_view line)
{
    std::vector<std::string> characters;
    while (!line.empty())
        Text::AppendCharacter(characters.emplace_back(), Text::TakeCharacter(line));
    return characters;
}

} // namespace

HALVIK_REGISTER(TextTyper)

TextTyper& TextTyper::Setup(Action finished)
{
    onFinish = std::move(finished);
    return *this;
}

void TextTyper::Skip()
{
    // Stopped first, or the running task would go on inserting into the completed text.
    StopAllTasks();
    // A text set since the last LateUpdate has not been taken over yet and wins over the one being
    // typed.
    if (HasForeignText())
        targetText = target->text;
    target->text = text = targetText;
    Finish();
}

bool TextTyper::Complete()
{
    if (!IsTyping())
        return false;
    Skip();
    return true;
}

void TextTyper::OnCreate()
{
    if (!target)
        target = GetComponentInChildren<Label>(Search::IncludeInactive);
}

void TextTyper::LateUpdate()
{
    if (!HasForeignText())
        return;
    // Label and text are emptied together, so the blank label is not mistaken for a new text.
    targetText = std::exchange(target->text, {});
    text.clear();
    StopAllTasks();
    typing = true;
    StartTask(Type());
}

Task TextTyper::Type()
{
    const bool fromTheEnd = Localization::LocalKit::IsRtl();
    const std::vector<std::string> lines = fromTheEnd ? Text::Split(targetText, '\n') : std::vector{targetText};
    nextCharacterTime = Time::SinceStartup();
    for (const std::string& line : lines) {
        co_await TypeLine(line, fromTheEnd);
        // Leaves without Finish, as LateUpdate will start again with the new text.
        if (HasForeignText())
            co_return;
        // Compares addresses, so a line that merely equals the last one still gets its break.
        if (&line != &lines.back())
            Write(text.size(), "\n");
    }
    Finish();
}

Task TextTyper::TypeLine(std::string line, bool fromTheEnd)
{
    std::vector<std::string> characters = Characters(line);
    if (fromTheEnd)
        std::ranges::reverse(characters);
    const std::size_t lineStart = text.size();
    for (const std::string& character : characters) {
        if (HasForeignText())
            co_return;
        // From the end, "abc" appears as "c", "bc", "abc": each character pushes the earlier ones
        // to the right.
        Write(fromTheEnd ? lineStart : text.size(), character);
        nextCharacterTime += delayTime * DelayFactor;
        co_await Until([this] { return Time::SinceStartup() >= nextCharacterTime; });
    }
}

void TextTyper::Write(std::size_t position, std::string_view part)
{
    target->text = text.insert(position, part);
}

void TextTyper::Finish()
{
    typing = false;
    // A copy, since the action may well call Setup.
    if (const Action action = onFinish)
        action();
}

} // namespace Halvik
