#pragma once

#include "engine/canvas/Button.h"
#include "ui/localization/LocalText.h"

/// A plus-and-minus picker that remembers its value between launches, under the names of its object and that object's
/// parent.
class UiChangeNumber final : public Component {
public:
    int CurrentValue() const;
    /// Clamps, stores and shows the value, and raises OnChanged even when it is the same.
    void SetCurrentValue(int value);
    int MinValue() const { return minValue; }
    int MaxValue() const { return maxValue; }
    /// The values from the least up are these texts, and the last is the largest.
    void SetChoices(std::vector<std::string> keys);
    void Validate() const override;

    Event<> OnChanged;

    /// Its key, when it has one, is the format for a value that has no text in `labels`.
    Ref<Halvik::Localization::LocalText> label;
    Ref<Button> increaseButton;
    Ref<Button> decreaseButton;
    int defaultValue = 0;
    int changeStep = 1;
    int minValue = 0;
    int maxValue = 0;
    /// The text keys of the values from 0 up.
    std::vector<std::string> labels;

private:
    Task Start() override;
    std::string PreferenceKey() const;
    void Show(int value);

    HALVIK_FIELDS(UiChangeNumber, Component, label, increaseButton, decreaseButton, defaultValue, changeStep, minValue,
                  maxValue, labels)
};
