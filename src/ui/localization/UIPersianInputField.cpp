/*
 * Mirrors an input field into a second label that shows the text shaped. OnCreate makes that label
 * and hooks Refresh to the field's changes; Refresh cleans the text and hands it to TextEx.
 */
#include "ui/localization/UIPersianInputField.h"

#include "core/helpers/CoreEx.h"
#include "core/helpers/SceneObjectEx.h"
#include "engine/base/Text.h"
#include "ui/localization/LocalKit.h"
#include "ui/localization/TextEx.h"

using namespace Halvik::Localization;

HALVIK_REGISTER(UIPersianInputField)

void UIPersianInputField::OnCreate()
{
    inputField = GetComponent<InputField>();
    if (!inputField || !inputField->label) {
        Log::Warning("Can't find objects in {}", Name());
        return SetEnabled(false);
    }
    // Cloned before the original turns clear, or the copy would be invisible too.
    inputText = SceneObjectEx::Clone<Label>(inputField->label);
    inputText->blocksInput = false;
    inputField->label->color = Color::Clear;
    // The hidden label still places the caret, so it has to be as wide as the shown one.
    inputField->display = [](const std::string& text) {
        return CoreEx::Persian(text, LocalKit::IsPersian() || CoreEx::HasRtl(text));
    };
    inputField->onValueChanged.Add(*this, [this](const std::string&) { Refresh(); });
}

void UIPersianInputField::Refresh()
{
    // Trimming and cleaning touch only the shown copy, so a trailing space stays in the field.
    const std::string text = CoreEx::CleanForPersian(Text::Trim(inputField->GetText()));
    TextEx::SetTextAndWrap(inputText, text, autoAlignment, LocalKit::IsPersian());
}
