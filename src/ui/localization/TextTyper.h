#pragma once

#include "engine/canvas/Label.h"

namespace Halvik {

/// Types out whatever text is put into a label, in real time. Persian arrives shaped, so each of its lines is typed
/// from the right end.
class TextTyper final : public Component {
public:
    /// The action runs when a text has been typed or skipped, and not for one that another replaced.
    TextTyper& Setup(Action finished);
    void Skip();
    /// A text is still being typed, or has been put into the label and waits for its first letter.
    bool IsTyping() const { return typing || HasForeignText(); }
    /// Shows the whole text at once when it is still being typed, and answers whether it was: a click that completes
    /// a text must not also close it unread.
    bool Complete();

    /// By default the label on this object or below it.
    Ref<Label> target;
    float delayTime = 0.035f;

private:
    void OnCreate() override;
    void LateUpdate() override;
    bool HasForeignText() const { return target->text != text; }
    Task Type();
    Task TypeLine(std::string line, bool fromTheEnd);
    void Write(std::size_t position, std::string_view part);
    void Finish();

    /// What the typer has put into the label so far.
    std::string text;
    std::string targetText;
    /// Each wait is measured from the last deadline, so that the frame rate does not slow the typing.
    double nextCharacterTime = 0;
    Action onFinish;
    bool typing = false;
    HALVIK_FIELDS(TextTyper, Component, target, delayTime)
};

} // namespace Halvik
