#pragma once

#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"

inline namespace Engine {

/// One line of text that the player edits, with a caret, a selection and the clipboard.
class InputField final : public Control, public IDragHandler {
public:
    enum class Content { Any, Digits, Alphanumeric };

    const std::string& GetText() const { return text; }
    /// Applies the limit, and reports a change.
    void SetText(std::string_view value);
    bool IsFocused() const;
    void Focus();

    Event<const std::string&> onValueChanged;
    /// On Enter and when the focus leaves.
    Event<const std::string&> onEndEdit;
    /// On Enter only.
    Event<const std::string&> onSubmit;
    /// Turns the text into what the label shows. When the result differs from the text the line counts as
    /// right-to-left, and the caret is measured from its right end.
    std::function<std::string(const std::string&)> display;

    Ref<Label> label;
    /// Active while the text is empty.
    Ref<SceneObject> placeholder;
    /// In UTF-16 units; 0 is none.
    int characterLimit = 0;
    Content content = Content::Any;

private:
    std::string text;
    HALVIK_FIELDS(InputField, Control, text, label, placeholder, characterLimit, content)
};

} // namespace Engine
