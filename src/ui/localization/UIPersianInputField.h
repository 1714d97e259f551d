#pragma once

#include "core/screens/Base.h"
#include "engine/canvas/InputField.h"

/// Shows what is typed into the input field on its object joined and aligned for Persian, in a copy of the field's
/// label. The field itself keeps the raw text.
class UIPersianInputField final : public Base {
public:
    bool autoAlignment = true;
    /// Both are found when the component is created.
    Ref<InputField> inputField;
    Ref<Label> inputText;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    HALVIK_FIELDS(UIPersianInputField, Base, autoAlignment)
};
