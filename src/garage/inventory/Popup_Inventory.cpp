/*
 * Lists the cards a player holds beyond those their cars need, and sells them by the row or all at
 * once. The rows keep shared static totals, which Start reads five times a second to refresh the
 * footer and to notice that nothing is left. Closing syncs the account and then runs the follow-up
 * task.
 */
#include "garage/inventory/Popup_Inventory.h"

#include "core/helpers/CoreEx.h"
#include "core/screens/UiShowHide.h"
#include "data/account/Account.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "garage/inventory/UiInventoryCardItem.h"
#include "garage/shop/Tiles.h"

namespace {

constexpr float RefreshSeconds = 0.2f;

int SpareCards(const RacerConfig& racer)
{
    // With 14 cards collected and 10 needed, 4 are spare. A car still short of cards counts as 0
    // and doesn't lower the sum.
    return std::max(0, Profile::Racers::GetCollectedCards(racer.Id()) - racer.CardCount());
}

} // namespace

HALVIK_REGISTER(Popup_Inventory)

int Popup_Inventory::ComputeNumberOfCards()
{
    int count = 0;
    for (const Ref<RacerConfig>& racer : RacerFactory::Racer::All())
        count += SpareCards(*racer);
    return count;
}

Popup_Inventory& Popup_Inventory::Setup(Action onNextTask)
{
    onNextTaskFunc = std::move(onNextTask);
    return *this;
}

void Popup_Inventory::Back()
{
    // Back can come twice: SellAll calls it, and so does Start once the totals reach 0. The flag
    // keeps the sync and the follow-up task to one run.
    if (std::exchange(isClosed, true))
        return;
    GameState::Back();
    Account::SyncWidthServer(false);
    CoreEx::SafeInvoke(onNextTaskFunc);
}

Task Popup_Inventory::Start()
{
    // Must come before the loop, which uses container and the totals.
    DisplayItems();
    sellAllButton->onClick.Add(*this, [this] { SellAll(); });
    UiShowHide::ShowAll(this);
    do {
        bottomDesc->Owner().Parent()->SetActive(container->ChildCount() > 1);
        bottomDesc->SetFormatedText(UiInventoryCardItem::TotalCount, UiInventoryCardItem::TotalPrice);
        co_await Seconds(RefreshSeconds);
    } while (UiInventoryCardItem::TotalCount > 0);
    Back();
}

void Popup_Inventory::DisplayItems()
{
    // The totals are static and outlive the popup, so they are cleared before the rows add to
    // them.
    UiInventoryCardItem::TotalCount = 0;
    UiInventoryCardItem::TotalPrice = 0;
    for (const Ref<RacerConfig>& racer : RacerFactory::Racer::All())
        if (const int spare = SpareCards(*racer); spare > 0)
            AddTile(itemTemplate).Setup(*racer, spare);
    container = itemTemplate->Owner().Parent();
    // Removed at once, so that the template is not counted as a row in ChildCount or sold by
    // SellAll.
    DestroyImmediately(itemTemplate->Owner());
}

void Popup_Inventory::SellAll()
{
    for (UiInventoryCardItem* row : container->GetComponentsInChildren<UiInventoryCardItem>())
        row->Sell();
    Back();
}
