/*
 * Collects granted rewards in a static list and reveals them as tiles. Display empties the list
 * into inactive tiles, and Start then runs the reveal as a chain of tasks: lootbox, cards, bottom
 * bar, other tiles. The reveal steps never move the content themselves: MoveContentToLeft lowers
 * the goal contentPos, and Update slides towards it frame by frame, giving way when the player
 * scrolls. Back ends the reveal at any point and then runs the callback.
 */
#include "garage/rewards/Popup_Rewards.h"

#include "core/helpers/SceneObjectEx.h"
#include "core/screens/GameManager.h"
#include "core/screens/UiShowHide.h"
#include "engine/canvas/ScrollView.h"
#include "garage/inventory/Popup_Inventory.h"
#include "garage/rewards/UiRewardCustomeCard.h"
#include "garage/rewards/UiRewardItemResource.h"
#include "garage/rewards/UiRewardRacerCard.h"
#include "garage/rewards/UiRewardRacerLootbox.h"

#include <algorithm>

namespace {

// In seconds.
constexpr float OpeningPause = 0.5f;
// Spent twice on each card after the first, before and after it opens, so such a card takes 0.7 +
// 0.7 + 0.1 = 1.5 seconds.
constexpr float CardPause = 0.7f;
constexpr float PauseBetweenCards = 0.1f;
constexpr float TilePause = 0.75f;

constexpr float TileGap = 50;
// Share of the remaining distance covered per second: a frame of 0.02 seconds covers 0.4 of it.
constexpr float SlideRate = 20;

/// The copy is inactive, as the template is.
template <class Tile>
Tile& CloneTile(const Ref<Tile>& tileTemplate)
{
    return *SceneObjectEx::Clone<Tile>(tileTemplate);
}

} // namespace

HALVIK_REGISTER(Popup_Rewards)

std::vector<Popup_Rewards::RewardItem> Popup_Rewards::rewards;

// The reference points into the vector, so it holds only until the next entry is added.
Popup_Rewards::RewardItem& Popup_Rewards::PendingEntry(const std::function<bool(const RewardItem&)>& matches)
{
    const auto found = std::ranges::find_if(rewards, matches);
    return found != rewards.end() ? *found : rewards.emplace_back();
}

void Popup_Rewards::AddResource(int gems, int coins)
{
    // All gems and coins gather in one entry. Adding 0 and 0 to an empty list leaves a blank
    // entry, for which AddTiles makes no tile.
    RewardItem& entry = PendingEntry([](const RewardItem& item) { return item.gems > 0 || item.coins > 0; });
    entry.gems += gems;
    entry.coins += coins;
}

void Popup_Rewards::AddRacerCard(int racerId, int count)
{
    // The test on count keeps cards apart from part entries, which carry a racerid too but have a
    // count of 0.
    RewardItem& entry = PendingEntry([&](const RewardItem& item) { return item.racerid == racerId && item.count > 0; });
    entry.racerid = racerId;
    entry.count += count;
}

void Popup_Rewards::AddCustomCard(RacerCustomeType type, int racerId, int customeId)
{
    if (type == RacerCustomeType::None)
        return;
    // A part that is already pending is overwritten with the same values, so it gets one tile
    // however often it is added.
    PendingEntry([&](const RewardItem& item) {
        return item.customeType == type && item.racerid == racerId && item.customid == customeId;
    }) = {.racerid = racerId, .customid = customeId, .customeType = type};
}

Ref<Popup_Rewards> Popup_Rewards::Display(Action onNextTask)
{
    const Ref<Popup_Rewards> popup = gameManager()->OpenPopup<Popup_Rewards>();
    popup->SetCallback(std::move(onNextTask));
    // The list is emptied before the first tile is made, so the next popup starts with none of
    // these entries.
    for (const RewardItem& item : std::exchange(rewards, {}))
        popup->AddTiles(item);
    return popup;
}

Ref<Popup_Rewards> Popup_Rewards::Display(const RaceInfo::Result::Reward& reward, Action onNextTask)
{
    AddResource(std::max(0, reward.gems), std::max(0, reward.TotalCoins()));
    for (const auto& card : reward.cards)
        AddRacerCard(card.id, card.count);
    for (const auto& part : reward.customs)
        AddCustomCard(part.type, part.racerId, part.id);
    return Display(std::move(onNextTask));
}

Popup_Rewards& Popup_Rewards::DisplayPurchaseReward()
{
    titleReward->SetActive(false);
    titlePurchaseReward->SetActive(true);
    // Depends on the tile lists, so call this on the popup that Display returned, once its tiles
    // exist.
    doneMark->SetActive(cards.empty() && otherTiles.empty());
    return *this;
}

Popup_Rewards& Popup_Rewards::SetCallback(Action onNextTask)
{
    onNextTaskFunc = std::move(onNextTask);
    return *this;
}

void Popup_Rewards::Back()
{
    // The reveal may still be waiting on a tile, so it is stopped before the popup closes.
    StopAllTasks();
    GameState::Back();
    // The member is cleared before the call, so a callback that leads to Back again cannot run
    // twice.
    if (const Action next = std::exchange(onNextTaskFunc, {}))
        next();
}

void Popup_Rewards::OnCreate()
{
    titleReward->SetActive(true);
    titlePurchaseReward->SetActive(false);
    scroller = rewardContent->GetComponentInParent<ScrollView>();
    inventoryButton->onClick.Add(*this, [this] {
        gameManager()->OpenPopup<Popup_Inventory>()->Setup(Guarded(*this, [this] { UpdateInventoryDesc(); }));
    });
}

void Popup_Rewards::UpdateInventoryDesc()
{
    const int spareCards = Popup_Inventory::ComputeNumberOfCards();
    inventoryDesc->SetFormatedText(spareCards);
    inventoryDesc->SetActive(spareCards > 0);
}

void Popup_Rewards::AddTiles(const RewardItem& item)
{
    if (item.racerid > 0 && item.count > 0) {
        UiRewardRacerCard& card = CloneTile(racerCardTemplate).Setup(item.racerid, item.count);
        // Sibling order and vector order must agree, since the reveal walks the vector. Both put
        // the newest card in front: A and then B gives B, A.
        card.Owner().SetSiblingIndex(0);
        cards.emplace(cards.begin(), card);
    }
    if (item.customeType != RacerCustomeType::None)
        otherTiles.push_back(
            CloneTile(racerCustomeTemplate).Setup(item.customeType, item.racerid, item.customid).AsRect());
    if (item.gems > 0)
        otherTiles.push_back(CloneTile(gemTemplate).Setup(item.gems).AsRect());
    if (item.coins > 0)
        otherTiles.push_back(CloneTile(coinTemplate).Setup(item.coins).AsRect());
}

Task Popup_Rewards::Start()
{
    // Taken at once, or closing the popup early would leave the lootbox to an unrelated one.
    const bool hasLootbox = std::exchange(displayLootbox, false);
    UpdateInventoryDesc();
    UiShowHide::ShowAll(this);
    // Stays away until the lootbox and the cards are done; gems, coins and parts appear after its
    // return.
    bottomBar->Hide();
    Time::SetScale(1);
    co_await Seconds(OpeningPause);

    if (hasLootbox)
        co_await RevealLootbox();
    co_await RevealCards();
    bottomBar->Show();
    co_await RevealOthers();
}

Task Popup_Rewards::RevealLootbox()
{
    const float width = lootbox->AsRect()->Width();
    lootbox->Owner().SetSiblingIndex(0);
    lootbox->SetActive(true);
    // Nothing here opens the lootbox. The whole reveal waits until it reports that it is open.
    co_await Until([this] { return lootbox->IsOpened(); });
    MoveContentToLeft(width);
}

Task Popup_Rewards::RevealCards()
{
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const Ref<UiRewardRacerCard> card = cards[index];
        if (index > 0)
            MoveContentToLeft(card->AsRect()->Width());
        card->SetActive(true);
        // The first card is only waited for, while later ones are opened from here after a pause.
        if (index == 0) {
            co_await Until([card] { return card->IsOpened(); });
        } else {
            co_await Seconds(CardPause);
            card->OpenIt();
            co_await Seconds(CardPause);
        }
        co_await Seconds(PauseBetweenCards);
    }
}

Task Popup_Rewards::RevealOthers()
{
    for (const Ref<RectTransform>& tile : otherTiles) {
        if (tile != otherTiles.back())
            MoveContentToLeft(tile->Width());
        tile->SetActive(true);
        co_await Seconds(TilePause);
    }
}

void Popup_Rewards::MoveContentToLeft(float itemWidth)
{
    // With a limit of 1600 and a width of 2000, a content at -500 ends at 1500, so a tile of 300
    // lowers the goal by 350. At 0 it ends at 2000 and the goal stays.
    if (rewardContent->Width() + rewardContent->AnchoredPosition().x <= static_cast<float>(rewardContentMoveTreshold))
        contentPos -= itemWidth + TileGap;
}

void Popup_Rewards::Update()
{
    const Vec2 position = rewardContent->AnchoredPosition();
    // The wheel moves the content without giving it a velocity.
    if (scroller->velocity.x != 0 || position.x != slidTo) {
        // Something other than this method moved the content, so its present position becomes the
        // new goal and any slide under way is dropped.
        contentPos = slidTo = position.x;
        return;
    }
    // Tiles stay in the middle for as long as they all fit.
    const float leftmost = rewardContent->Owner().Parent()->AsRect()->Width() - rewardContent->Width();
    // Stops the slide at the content's right end: a parent of 1000 and a content of 1400 allow
    // -400, so a goal of -700 becomes -400. For a content of 800 the limit is 0.
    const float target = std::max(contentPos, std::min(leftmost, 0.0f));
    // Remembered so that the next frame can tell its own move from a foreign one by exact
    // comparison.
    slidTo = Lerp(position.x, target, Time::Delta() * SlideRate);
    rewardContent->SetAnchoredPosition({slidTo, position.y});
}
