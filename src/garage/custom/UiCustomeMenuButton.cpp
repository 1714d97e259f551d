/*
 * Turns a car's stored look into the number on a category's menu button, and passes a click on to
 * the State_Custome above it.
 */
#include "garage/custom/UiCustomeMenuButton.h"

#include "garage/custom/State_Custome.h"

HALVIK_REGISTER(UiCustomeMenuButton)

namespace {

/// A part goes by its place in the list, with 0 for none, and anything else by its stored value.
int NumberOfChoice(const CustomCategory& category, const RacerProfile& profile)
{
    const auto stored = [&](const std::optional<CustomValue>& value) {
        return value ? profile.Custom().Get(value->slot) : 0;
    };
    // Body colour has both values and shows its colour; the suspension has no colour and shows its
    // part value.
    if (!category.HasLockedParts())
        return stored(category.color ? category.color : category.part);

    const std::vector<RacerCustomPresenter*> parts = category.templates(profile.Id());
    const auto found = std::ranges::find(parts, stored(category.part), &RacerCustomPresenter::Id);
    // With part ids 4, 7 and 9, a stored 7 is at index 1 and shows 2. A stored id that is not in
    // the list shows 0.
    return found == parts.end() ? 0 : static_cast<int>(found - parts.begin()) + 1;
}

} // namespace

void UiCustomeMenuButton::UpdateView(const RacerProfile& profile)
{
    numberLabel->SetFormatedText(NumberOfChoice(CustomCategory::Of(type), profile));
    button->interactable = true;
}

void UiCustomeMenuButton::OnCreate()
{
    const Ref<State_Custome> parent = GetComponentInParent<State_Custome>();
    button->onClick.Add(*this, [this, parent] { parent->OnCostumeSelected(type); });
}
