/*
 * Enabled tabs enter themselves in one static list, and a tap repaints those in it that share the
 * tapped tab's groupId. The selection is stored nowhere else than in the images.
 */
#include "ui/widgets/UiButtonToggleGroup.h"

HALVIK_REGISTER(UiButtonToggleGroup)

void UiButtonToggleGroup::SetSelected(const UiButtonToggleGroup* selected, int groupId)
{
    for (const UiButtonToggleGroup* tab : all) {
        if (tab->groupId != groupId)
            continue;
        // Each tab uses its own sprites and its own button's disabled colour, so a group may mix
        // looks. A disabled tab is not in the list and keeps its last look.
        tab->image->sprite = tab == selected ? tab->selectedSprite : tab->unselectedSprite;
        tab->image->color = tab == selected ? Color::White : tab->button->disabledColor;
    }
}

std::vector<EditorTools::ObjectInfo> UiButtonToggleGroup::GetInfo() const
{
    return {{Name(), selectedSprite}, {Name(), unselectedSprite}};
}

void UiButtonToggleGroup::OnCreate()
{
    if (!button)
        button = GetComponent<Button>();
    if (!image)
        image = GetComponent<Image>();
}

Task UiButtonToggleGroup::Start()
{
    button->onClick.Add(*this, [this] { SetSelected(this, groupId); });
    return {};
}
