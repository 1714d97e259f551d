/*
 * Keeps one line of UTF-8 text under edit, with a single shared focus that decides which field is
 * being typed in. Typing, pasting and deleting go through ReplaceSelection, while SetText replaces
 * the whole text; both filter with Accepted and refresh the label with ShowText before they report
 * a change. The cursor and the selection's start are byte offsets, which CursorX and PositionAt
 * translate to and from places in the label. LateUpdate then shows and places the caret and the
 * selection.
 */
#include "engine/canvas/InputField.h"

#include "engine/base/Text.h"
#include "engine/device/Device.h"

inline namespace Engine {

HALVIK_REGISTER(InputField)

namespace {

constexpr float BlinkSeconds = 1;
/// Characters from here on count as written from right to left.
constexpr char32_t FirstRightToLeft = 1000;

Ref<InputField> focused;

std::size_t Before(std::string_view text, std::size_t position)
{
    while (position > 0 && Text::IsContinuation(text[--position])) {
    }
    return position;
}

// Moves at least one byte, then on to the next character's start: from 1, a two-byte character
// leads to 3. The end of the text stays put.
std::size_t After(std::string_view text, std::size_t position)
{
    while (position < text.size() && ++position < text.size() && Text::IsContinuation(text[position])) {
    }
    return position;
}

/// A Persian keyboard types digits of its own.
char32_t WithAsciiDigit(char32_t character)
{
    for (const char32_t zero : {U'\u06F0', U'\u0660'})
        if (character >= zero && character <= zero + 9)
            return U'0' + (character - zero);
    return character;
}

bool Allows(InputField::Content content, char32_t character)
{
    if (content == InputField::Content::Any)
        return character >= ' ' && character != 0x7F;
    // std::isdigit and std::isalnum are undefined for values that do not fit a byte, so anything
    // outside ASCII becomes 0, which both refuse.
    const int ascii = character < 0x80 ? static_cast<int>(character) : 0;
    return (content == InputField::Content::Digits ? std::isdigit(ascii) : std::isalnum(ascii)) != 0;
}

TextAnchor TurnedTo(TextAnchor anchor, bool isRight)
{
    // Anchors count in rows of three, so the remainder is the column. Value 5 turned to the left
    // gives 5 - 2 + 0 = 3.
    const int column = static_cast<int>(anchor) % 3;
    return column == 1 ? anchor : static_cast<TextAnchor>(static_cast<int>(anchor) - column + (isRight ? 2 : 0));
}

} // namespace

InputField* InputField::Focused()
{
    return focused;
}

bool InputField::IsFocused() const
{
    return focused == this;
}

void InputField::Focus()
{
    if (IsFocused() || !IsActiveAndEnabled())
        return;
    // The other field must end first: its EndEdit clears the focus and the typing state, which
    // would undo the lines below.
    if (focused)
        focused->EndEdit(false);
    focused = this;
    Input::SetTyping(true);
    MoveCursor(text.size(), false);
}

void InputField::EndEdit(bool isSubmitted)
{
    // The focus is given up before the handlers run, so a handler that focuses a field again is
    // not overruled.
    focused = nullptr;
    Input::SetTyping(false);
    // Handlers may call SetText; the copy gives onSubmit the same text as onEndEdit.
    const std::string result = text;
    onEndEdit(result);
    if (isSubmitted)
        onSubmit(result);
}

void InputField::SetText(std::string_view value)
{
    std::string accepted = Accepted(value, 0);
    if (accepted == text)
        return;
    text = accepted;
    MoveCursor(text.size(), false);
    ShowText();
    onValueChanged(accepted);
}

void InputField::OnDisable()
{
    Control::OnDisable();
    if (IsFocused())
        EndEdit(false);
}

void InputField::OnPointerDown(PointerEvent& pointer)
{
    Control::OnPointerDown(pointer);
    if (!IsInteractable())
        return;
    // Focus puts the cursor at the end of the text, so the touched position must be set after it.
    Focus();
    MoveCursor(PositionAt(pointer.position), false);
}

void InputField::OnDrag(PointerEvent& pointer)
{
    if (IsFocused())
        MoveCursor(PositionAt(pointer.position), true);
}

void InputField::Handle(const InputEvent& event)
{
    if (const auto* typed = std::get_if<TextEvent>(&event)) {
        ReplaceSelection(typed->text);
    } else if (const auto* key = std::get_if<KeyEvent>(&event); key && key->isDown) {
        key->control ? HandleShortcut(key->key) : HandleKey(*key);
    } else if (const auto* touch = std::get_if<TouchEvent>(&event); touch && touch->phase == TouchEvent::Phase::Began) {
        if (const SceneObject* hit = Pointer::HitTest(touch->position); !hit || !hit->IsWithin(Owner()))
            EndEdit(false);
    }
}

void InputField::HandleKey(const KeyEvent& key)
{
    const bool hasSelection = cursor != selectionStart;
    if (key.key == Key::Enter || key.key == Key::Escape) {
        EndEdit(key.key == Key::Enter);
    } else if (key.key == Key::Home || key.key == Key::End) {
        MoveCursor(key.key == Key::Home ? 0 : text.size(), key.shift);
    } else if (key.key == Key::Left || key.key == Key::Right) {
        const bool isBack = (key.key == Key::Left) != isRightToLeft;
        // Without shift an arrow collapses the selection to one edge: with the cursor at 7 and the
        // start at 3, going back leads to 3.
        if (hasSelection && !key.shift)
            MoveCursor(isBack ? std::min(cursor, selectionStart) : std::max(cursor, selectionStart), false);
        else
            MoveCursor(isBack ? Before(text, cursor) : After(text, cursor), key.shift);
    } else if (key.key == Key::Backspace || key.key == Key::Delete) {
        // Moving the cursor alone selects one character for ReplaceSelection to remove. At the
        // text's edge nothing is selected, so nothing changes.
        if (!hasSelection)
            cursor = key.key == Key::Backspace ? Before(text, cursor) : After(text, cursor);
        ReplaceSelection({});
    }
}

void InputField::HandleShortcut(Key key)
{
    if (key == Key::A) {
        selectionStart = 0;
        MoveCursor(text.size(), true);
    }
    if ((key == Key::C || key == Key::X) && cursor != selectionStart)
        Device::SetClipboard(SelectedText());
    if (key == Key::X || key == Key::V)
        ReplaceSelection(key == Key::V ? Device::Clipboard() : "");
}

void InputField::MoveCursor(std::size_t position, bool keepsSelection)
{
    cursor = position;
    if (!keepsSelection)
        selectionStart = position;
    cursorMoveTime = Time::Unscaled();
}

std::string InputField::SelectedText() const
{
    const auto [from, to] = std::minmax(cursor, selectionStart);
    return text.substr(from, to - from);
}

void InputField::ReplaceSelection(std::string_view typed)
{
    const std::string removed = SelectedText();
    // What is selected makes room for its replacement: with a limit of 10, a full text and 3 units
    // selected, counting starts at 7.
    const std::string inserted = Accepted(typed, Text::Length(text) - Text::Length(removed));
    const std::size_t from = std::min(cursor, selectionStart);
    text.replace(from, removed.size(), inserted);
    MoveCursor(from + inserted.size(), false);
    if (inserted == removed)
        return;
    ShowText();
    onValueChanged(std::string{text});
}

std::string InputField::Accepted(std::string_view typed, int lengthBefore) const
{
    std::string accepted;
    for (int length = lengthBefore; !typed.empty();) {
        const char32_t raw = Text::TakeCharacter(typed);
        const char32_t character = content == Content::Any ? raw : WithAsciiDigit(raw);
        if (!Allows(content, character))
            continue;
        // Beyond 0xFFFF a character takes two UTF-16 units. With 4 of 5 used it would make 6, so
        // it is refused whole, and the rest with it.
        length += character > 0xFFFF ? 2 : 1;
        if (characterLimit > 0 && length > characterLimit)
            break;
        Text::AppendCharacter(accepted, character);
    }
    return accepted;
}

void InputField::ShowText()
{
    const std::string shown = Displayed(text);
    std::string_view start = Text::Trim(text);
    isRightToLeft = shown != text && !start.empty() && Text::TakeCharacter(start) > FirstRightToLeft;
    if (placeholder)
        placeholder->SetActive(text.empty());
    if (label)
        label->text = shown;
    if (label && display)
        label->alignment = TurnedTo(label->alignment, isRightToLeft);
}

// Needs a label, which its callers check. The alignment divides the free room: centred text 80
// wide in 200 starts 60 from the left edge.
float InputField::CursorX(std::size_t position) const
{
    TextSettings settings = label->Settings();
    settings.fontSize = label->FittedSize();
    const Rect rect = label->AsRect()->LocalRect();
    const float width = settings.PreferredWidth(label->text);
    const float left = rect.min.x + (rect.Width() - width) * AnchorFraction(label->alignment).x;
    const std::string passed = Displayed(text.substr(0, position));
    if (!isRightToLeft)
        return left + settings.PreferredWidth(passed);

    // The letter before the cursor has another form, and width, when the rest of its word follows.
    const std::u16string shown = Text::ToUtf16(label->text);
    // The passed text lies at the right end, so what is measured is the part left of it: with 6
    // units shown and 2 passed, the first 4. The minimum keeps the unsigned subtraction from
    // wrapping around.
    const std::size_t ahead = shown.size() - std::min<std::size_t>(shown.size(), Text::Length(passed));
    return left + settings.PreferredWidth(Text::ToUtf8(shown.substr(0, ahead)));
}

std::size_t InputField::PositionAt(Vec2 screenPoint) const
{
    if (!label)
        return text.size();
    const float x = label->AsRect()->ScreenToLocal(screenPoint).x;
    std::size_t nearest = text.size();
    for (std::size_t position = 0; position < text.size(); position = After(text, position))
        if (std::abs(CursorX(position) - x) < std::abs(CursorX(nearest) - x))
            nearest = position;
    return nearest;
}

void InputField::LateUpdate()
{
    if (IsFocused() && !interactable)
        EndEdit(false);
    // Lit for the first half of each period: at 0.3 seconds yes, at 0.7 no.
    const bool isLit = Repeat(Time::Unscaled() - cursorMoveTime, BlinkSeconds) < BlinkSeconds / 2;
    if (caret)
        caret->SetActive(IsFocused() && isLit);
    if (selection)
        selection->SetActive(IsFocused() && cursor != selectionStart);
    if (IsFocused() && label)
        ShowCursor();
}

void InputField::ShowCursor()
{
    const auto place = [](RectTransform& rect, float left) {
        const Vec3 position = rect.Owner().LocalPosition();
        // LocalRect is relative to the pivot, so this works for any pivot: a width of 4 around its
        // middle has its left edge at -2 and is placed at left + 2.
        rect.Owner().SetLocalPosition({left - rect.LocalRect().min.x, position.y, position.z});
    };
    const float labelX = label->Owner().LocalPosition().x;
    const float x = labelX + CursorX(cursor);
    if (caret)
        place(*caret, x - caret->Width() / 2);
    if (selection && cursor != selectionStart) {
        const float start = labelX + CursorX(selectionStart);
        // The width comes before the place, which reads the left edge that the width moves.
        selection->SetWidth(std::abs(x - start));
        place(*selection, std::min(x, start));
    }
    if (line) {
        const Rect room = line->LocalRect();
        // Shifts the line by as much as the caret lies outside the room: for -100 to 100 and x at
        // 250, by -150; inside it, by 0.
        line->SetAnchoredPosition({Clamp(x, room.min.x, room.max.x) - x, line->AnchoredPosition().y});
    }
}

} // namespace Engine
