/*
 * Keeps the number in the preferences and not in a field: each tap reads it, adds or subtracts the
 * step and passes it to SetCurrentValue, which clamps, stores, shows and announces it.
 */
#include "ui/widgets/UiChangeNumber.h"

#include "engine/device/Preferences.h"
#include "ui/localization/LocalKit.h"

using namespace Halvik::Localization;

HALVIK_REGISTER(UiChangeNumber)

int UiChangeNumber::CurrentValue() const
{
    return Preferences::GetInt(PreferenceKey(), defaultValue);
}

void UiChangeNumber::SetCurrentValue(int value)
{
    value = Clamp(value, minValue, maxValue);
    Preferences::SetInt(PreferenceKey(), value);
    Show(value);
    OnChanged();
}

void UiChangeNumber::SetChoices(std::vector<std::string> keys)
{
    // Three keys from a minimum of 0 give a maximum of 2. The size is read before the keys are
    // moved away. The stored value is not touched here.
    maxValue = minValue + static_cast<int>(keys.size()) - 1;
    labels = std::move(keys);
}

void UiChangeNumber::Validate() const
{
    for (const std::string& key : labels)
        LocalKit::ValidateKey(key);
}

Task UiChangeNumber::Start()
{
    increaseButton->onClick.Add(*this, [this] { SetCurrentValue(CurrentValue() + changeStep); });
    decreaseButton->onClick.Add(*this, [this] { SetCurrentValue(CurrentValue() - changeStep); });
    // Setting the stored value again shows it, brings it back into a range that may have changed,
    // and raises OnChanged once at the start.
    SetCurrentValue(CurrentValue());
    return {};
}

std::string UiChangeNumber::PreferenceKey() const
{
    // Renaming the object or its parent loses the stored value, and two pickers with the same pair
    // of names share one.
    return fmt::format("{}.UiChangeNumber.{}.CurrentValue", Ref { Owner().Parent() } -> Name(), Name());
}

void UiChangeNumber::Show(int value)
{
    if (value >= 0 && value < std::ssize(labels)) {
        // Woken first, or a label with a key of its own would go straight back to it.
        label->SetEnabled(true);
        label->SetText(LocalKit::Get(labels[value]));
    } else if (label->stringKey.empty()) {
        label->SetText(std::to_string(value));
    } else {
        label->SetFormatedText(value);
    }
}
