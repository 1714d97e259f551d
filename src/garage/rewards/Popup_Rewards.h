#pragma once

#include "core/screens/GameState.h"
#include "data/racers/RacerCustomData.h"
#include "race/RaceInfo.h"

inline namespace Engine {
class Button;
class ScrollView;
} // namespace Engine
namespace Halvik::Localization {
class LocalText;
}
class UiRewardCustomeCard;
class UiRewardItemResource;
class UiRewardRacerCard;
class UiRewardRacerLootbox;
class UiShowHide;

/// Reveals what the player has received, tile by tile: cards first, then parts, gems and coins.
///
/// Whoever grants something credits the profile, adds it to the pending list here and calls Display. The popup only
/// shows, but for the lootbox, which credits its own card.
class Popup_Rewards final : public Halvik::GameState {
public:
    // These merge with what is already pending.
    static void AddResource(int gems, int coins);
    static void AddRacerCard(int racerId, int count);
    static void AddCustomCard(RacerCustomeType type, int racerId, int customeId);
    /// The next popup begins with the card lootbox.
    static void ShowLootbox() { displayLootbox = true; }

    /// Shows and empties the pending list. onNextTask runs once, when the popup closes.
    static Ref<Popup_Rewards> Display(Action onNextTask = {});
    /// Adds a race's reward first.
    static Ref<Popup_Rewards> Display(const RaceInfo::Result::Reward& reward, Action onNextTask = {});

    /// Changes the title to that of a purchase.
    Popup_Rewards& DisplayPurchaseReward();
    Popup_Rewards& SetCallback(Action onNextTask);
    void Back() override;

private:
    struct RewardItem {
        int gems = 0;
        int coins = 0;
        int racerid = 0;
        int customid = 0;
        int count = 0;
        RacerCustomeType customeType = RacerCustomeType::None;
    };

    /// The first pending entry that matches, or else a new one.
    static RewardItem& PendingEntry(const std::function<bool(const RewardItem&)>& matches);

    void OnCreate() override;
    Task Start() override;
    void Update() override;
    void UpdateInventoryDesc();
    void AddTiles(const RewardItem& item);
    Task RevealLootbox();
    Task RevealCards();
    Task RevealOthers();
    void MoveContentToLeft(float itemWidth);

    static std::vector<RewardItem> rewards;
    static inline bool displayLootbox = false;

    Ref<SceneObject> titleReward;
    Ref<SceneObject> titlePurchaseReward;
    Ref<RectTransform> rewardContent;
    /// With the content's right end beyond this the player has scrolled back, and new tiles leave it where it is.
    int rewardContentMoveTreshold = 1600;
    /// Inactive in the template, since waking it raises the stored chance.
    Ref<UiRewardRacerLootbox> lootbox;
    Ref<UiRewardItemResource> gemTemplate;
    Ref<UiRewardItemResource> coinTemplate;
    Ref<UiRewardRacerCard> racerCardTemplate;
    Ref<UiRewardCustomeCard> racerCustomeTemplate;
    /// Stands in for the tiles when a purchase has none, as a hired driver has not.
    Ref<SceneObject> doneMark;
    Ref<UiShowHide> bottomBar;
    Ref<Halvik::Localization::LocalText> inventoryDesc;
    Ref<Button> inventoryButton;

    Action onNextTaskFunc;
    Ref<ScrollView> scroller;
    /// Where the content is heading, and where it was left in the last frame.
    float contentPos = 0;
    float slidTo = 0;
    std::vector<Ref<UiRewardRacerCard>> cards;
    std::vector<Ref<RectTransform>> otherTiles;
    HALVIK_FIELDS(Popup_Rewards, GameState, titleReward, titlePurchaseReward, rewardContent, rewardContentMoveTreshold,
                  lootbox, gemTemplate, coinTemplate, racerCardTemplate, racerCustomeTemplate, doneMark, bottomBar,
                  inventoryDesc, inventoryButton)
};
