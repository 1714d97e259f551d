/*
 * Collects log entries into a queue, moves them one at a time into a list, and shows those in view
 * as cloned labels. HandleLog fills the queue under a mutex, and Update drains it: AddToLog
 * splits, merges and measures the text, Restack gives each entry its place, and UpdateRows creates
 * or destroys labels by the scroll position. The list and the labels have no lock, so only the
 * thread that runs Update may touch them.
 */
#include "ui/console/Logger.h"

#include "BuildSettings.h"
#include "core/helpers/SceneObjectEx.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Device.h"
#include "engine/device/Folders.h"
#include "engine/scene/Scene.h"
#include "ui/console/ConsoleColors.h"

#include <fmt/chrono.h>
#include <unicode/utf16.h>

namespace Halvik::Console {
namespace {

constexpr unsigned FramesPerLine = 3;
constexpr float EmptyHeight = 10;

constexpr int SmallMemoryMegabytes = 1000;
constexpr std::size_t SmallTextCount = 500;
constexpr std::size_t SmallTextLength = 2000;

std::tm LocalTime(std::int64_t utcMilliseconds)
{
    return fmt::localtime(static_cast<std::time_t>(utcMilliseconds / 1000));
}

} // namespace

HALVIK_REGISTER(Logger)

std::string Logger::LogText::VisualText() const
{
    // "Ready" logged three times in a row shows as "(3) Ready".
    return repeated < 2 ? text : fmt::format("({}) {}", repeated, text);
}

void Logger::SetConsoleEnabled(bool value)
{
    if (value && !instance) {
        instance = Instantiate(*Ref{Resources::LoadTemplate<Logger>("Console")});
        Scene::KeepAcrossLoads(instance->Owner());
    } else if (!value && instance) {
        Destroy(std::exchange(instance, nullptr)->Owner());
    }
}

void Logger::Save()
{
    std::string text;
    // The newline is appended before the replacement, so breaks inside an entry and those between
    // entries all become CRLF.
    for (const LogText& entry : textList)
        text += Text::Replace(entry.VisualText() + '\n', "\n", "\r\n");

    const std::string path = fmt::format("{}/log{}.txt", Folders::Current().cache, Time::LocalTicks());
    // When the file cannot be written, the text is not shared either.
    if (!Files::Write(path, text))
        return;
    Log::Info("Saved to {}", path);
    ShareText(fmt::format("{} {}", BuildSettings::ProductName, BuildSettings::Version), text);
}

void Logger::Clear()
{
    // The labels go first, because HideRow finds each one through its entry.
    for (LogText& entry : textList)
        HideRow(entry);
    textList.clear();
    scroll->content->SetHeight(EmptyHeight);
    TransformEx::SetAnchordPositionY(scroll->content, 0);
}

void Logger::OnCreate()
{
    if (Device::SystemMemoryMegabytes() < SmallMemoryMegabytes) {
        maxTextCount = SmallTextCount;
        maxTextLength = SmallTextLength;
    }
    textVisual = TransformEx::GetChild<Label>(scroll->content, 0);
    textVisual->richText = false;
    if (auto* canvas = GetComponent<Canvas>())
        canvas->SetEnabled(true);

    saveButton->onClick.Add(*this, [this] { Save(); });
    clearButton->onClick.Add(*this, [this] { Clear(); });
    // Installed last: from here on HandleLog may run on any thread, and it reads maxTextCount,
    // which is set above without a lock.
    logHook.emplace([this](const Log::Entry& entry) { HandleLog(entry); });
}

/// The two device ids log the player in, and testers pass saved logs around, so the line leaves them out.
Task Logger::Start()
{
    AddToLog(fmt::format("Start Version {} on ******** based on ******** at {:%m/%d/%Y %H:%M:%S}",
                         BuildSettings::Version, LocalTime(Time::UtcMilliseconds())),
             Colors::Good);
    return {};
}

void Logger::Update()
{
    // Works on frames 0, 3, 6 and so on. A burst of ten lines therefore takes about thirty frames
    // to appear.
    if (threadCounter++ % FramesPerLine != 0)
        return;
    if (const auto line = TakeQueued())
        AddToLog(line->text, line->color);
    // Comes after the adding, so that a new entry in view gets its label in the same pass.
    UpdateRows();
    if (autoScroll->IsOn())
        scroll->SetNormalizedPosition({0, 0});
}

void Logger::HandleLog(const Log::Entry& entry)
{
    // An entry without a message is dropped, even if it has a stack trace.
    if (entry.message.empty())
        return;
    LogText line{entry.message};
    if (entry.level != Log::Level::Info) {
        line.text += '\n' + entry.stackTrace;
        line.color = entry.level == Log::Level::Warning ? Colors::Warning : Colors::Bad;
    }

    // The line is built before the lock is taken, which keeps other logging threads waiting only
    // for the push.
    const std::scoped_lock lock{queueMutex};
    threadedList.push_back(std::move(line));
    if (threadedList.size() > maxTextCount)
        threadedList.pop_front();
}

/// The lock is not held while the line is added, since measuring it may log.
std::optional<Logger::LogText> Logger::TakeQueued()
{
    const std::scoped_lock lock{queueMutex};
    if (threadedList.empty())
        return std::nullopt;
    LogText line = std::move(threadedList.front());
    threadedList.pop_front();
    return line;
}

/// A long text is cut from its end, so that the first entry is the short one.
void Logger::AddToLog(std::string_view text, Color color)
{
    const std::u16string units = Text::ToUtf16(text);
    for (std::size_t start = 0; start < units.size();) {
        // With 40000 units and a limit of 16000 the pieces are 8000, 16000 and 16000. Taking 1 off
        // before the remainder and adding it after makes an exact multiple give a full piece
        // instead of an empty one.
        std::size_t length = (units.size() - start - 1) % maxTextLength + 1;
        // A surrogate pair is kept whole, so a piece may be one unit over the limit.
        length += U16_IS_LEAD(units[start + length - 1]) ? 1 : 0;
        AddEntry(Text::ToUtf8(std::u16string_view{units}.substr(start, length)), color);
        start += length;
    }
    // Needed even for one short line, since dropping the oldest entry shifts all the others.
    Restack();
}

void Logger::AddEntry(std::string text, Color color)
{
    // Only the newest entry is compared, and without its count: A, A, B, A becomes "(2) A", B and
    // A.
    if (!textList.empty() && textList.back().text == text)
        ++textList.back().repeated;
    else
        textList.push_back({std::move(text), color});
    // A repeat is measured again too, as the count in front can wrap the text onto another line.
    textList.back().height = Measure(textList.back());

    // Each call adds at most one entry, so removing one is enough to keep the limit.
    if (textList.size() > maxTextCount) {
        HideRow(textList.front());
        textList.pop_front();
    }
}

float Logger::Measure(const LogText& entry)
{
    textVisual->text = entry.VisualText();
    const float height = textVisual->PreferredHeight();
    // The template is emptied again so that it shows nothing itself.
    textVisual->text.clear();
    return height;
}

void Logger::Restack()
{
    float total = 0;
    for (LogText& entry : textList) {
        // Heights of 20 and 30 give tops of 0 and -20 and a total of 50.
        entry.top = -total;
        total += entry.height;
        if (entry.visual)
            ShowRow(entry);
    }
    scroll->content->SetHeight(total);
}

void Logger::UpdateRows()
{
    const float scrolled = scroll->content->AnchoredPosition().y;
    const float viewHeight = scroll->content->Owner().Parent()->AsRect()->Height();
    for (LogText& entry : textList) {
        const float top = entry.top + scrolled;
        // Scrolled by 100, an entry at -80 has its top at 20. With a height of 30 it reaches down
        // to -10 and is shown; with 15 it ends at 5, above the view, and is hidden.
        if (top - entry.height > 0 || top < -viewHeight)
            HideRow(entry);
        else if (!entry.visual)
            ShowRow(entry);
    }
}

void Logger::ShowRow(LogText& entry)
{
    // An existing label is reused, which lets Restack call this to refresh text and position.
    if (!entry.visual)
        entry.visual = SceneObjectEx::Clone<Label>(textVisual);
    entry.visual->text = entry.VisualText();
    entry.visual->color = entry.color;
    TransformEx::SetAnchordPositionY(entry.visual, entry.top).SetHeight(entry.height);
}

void Logger::HideRow(LogText& entry)
{
    // The reference is nulled as the label goes, so hiding an entry twice does nothing.
    if (entry.visual)
        SceneObjectEx::DestroyNow(std::exchange(entry.visual, nullptr));
}

} // namespace Halvik::Console
