#include "menus/popups/Popup_News.h"

#include "core/helpers/SceneObjectEx.h"
#include "core/screens/UiShowHide.h"

#include <algorithm>

HALVIK_REGISTER(Popup_News)

Task Popup_News::Start()
{
    std::vector<Shared<News::Item>> items = News::List();
    std::ranges::sort(items, std::greater{}, &News::Item::number);

    itemTemplate->SetActive(false);
    for (const Shared<News::Item>& item : items)
        SceneObjectEx::Clone<UiNewsItem>(itemTemplate)->Setup(item);
    // Marking an item marks all older ones too, so it waits until every row has seen whether it is new.
    if (!items.empty())
        items.front()->SetIsRead();

    emptyNote->SetActive(items.empty());
    UiShowHide::ShowAll(this);
    return {};
}
