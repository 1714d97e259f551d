#pragma once

#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"

inline namespace Engine {

/// One line of text that the player edits, with a caret, a selection and the clipboard.
class InputField final : public Control, public IDragHandler {
public:
    enum class Content { Any, Digits, Alphanumeric };

    /// The one that takes the keys, if any.
    static InputField* Focused();
    /// For the canvas, which passes it every event while it has the focus.
    void Handle(const InputEvent& event);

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
    void OnEnable() override { ShowText(); }
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;

    void EndEdit(bool isSubmitted);
    void HandleKey(const KeyEvent& key);
    void HandleShortcut(Key key);
    void MoveCursor(std::size_t position, bool keepsSelection);
    void ReplaceSelection(std::string_view typed);
    std::string Accepted(std::string_view typed, int lengthBefore) const;
    std::string SelectedText() const;

    std::string Displayed(const std::string& value) const { return display ? display(value) : value; }
    /// In the label's coordinates.
    float CursorX(std::size_t position) const;
    std::size_t PositionAt(Vec2 screenPoint) const;
    void ShowText();
    void ShowCursor();

    // All three are optional. The caret and the selection are siblings of the label; the line holds them all, and
    // slides within its parent to keep the caret in sight.
    Ref<RectTransform> caret;
    Ref<RectTransform> selection;
    Ref<RectTransform> line;

    std::string text;
    bool isRightToLeft = false;
    // Byte offsets; the selection lies between them.
    std::size_t cursor = 0;
    std::size_t selectionStart = 0;
    float cursorMoveTime = 0;
    HALVIK_FIELDS(InputField, Control, text, label, placeholder, characterLimit, content, caret, selection, line)
};

} // namespace Engine
