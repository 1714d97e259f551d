#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Toggle.h"

#include <deque>
#include <mutex>

namespace Halvik::Console {

/// The root of the testers' console: every line of the log, in a scrolling list that has rows only for what is in view.
///
/// Lines arrive from any thread into a queue, and one of them joins the list in every third frame. Both hold at most
/// maxTextCount and then drop their oldest.
class Logger final : public Component {
public:
    /// Whether the console exists. It is made from the template "Console", and outlives scene loads.
    static bool Enabled() { return instance; }
    static void SetConsoleEnabled(bool value);

    // These are console commands too.
    /// Writes the list to a file in the cache folder, and shares its text.
    static void SaveLog();
    static void ClearCache();
    static void ClearData();
    static void PathData();
    static void PathCache();

    /// A desktop has no share sheet: the text goes to the clipboard, under its title.
    static void ShareText(std::string_view title, std::string_view message);

    void Save();
    /// Empties the list, but not the queue.
    void Clear();

private:
    struct LogText {
        std::string VisualText() const;

        std::string text;
        Color color = Color::White;
        int repeated = 1;
        /// Minus the heights of the entries above.
        float top = 0;
        float height = 0;
        Ref<Label> visual;
    };

    void OnCreate() override;
    Task Start() override;
    void Update() override;
    void OnDestroy() override { logHook.reset(); }

    void HandleLog(const Log::Entry& entry);
    std::optional<LogText> TakeQueued();
    void AddToLog(std::string_view text, Color color);
    void AddEntry(std::string text, Color color);
    float Measure(const LogText& entry);
    void Restack();
    void UpdateRows();
    void ShowRow(LogText& entry);
    static void HideRow(LogText& entry);

    static inline Ref<Logger> instance;

    /// The first child of its content is the row template: an empty label, anchored and pivoted at the top.
    Ref<ScrollView> scroll;
    Ref<Toggle> autoScroll;
    Ref<Button> saveButton;
    Ref<Button> clearButton;

    std::size_t maxTextCount = 2000;
    /// In UTF-16 units; a longer line becomes several entries.
    std::size_t maxTextLength = 16000;
    unsigned threadCounter = 0;
    Ref<Label> textVisual;
    std::deque<LogText> textList;

    std::mutex queueMutex;
    std::deque<LogText> threadedList;
    std::optional<Log::Hook> logHook;
    HALVIK_FIELDS(Logger, Component, scroll, autoScroll, saveButton, clearButton)
};

} // namespace Halvik::Console
