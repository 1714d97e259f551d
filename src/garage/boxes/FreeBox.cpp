/*
 * Decides what a free box gives and when it may open again. Find copies the box's configuration,
 * and CheckDay and UseFreeOpening keep the daily count in the profile. ShowReward draws a prize by
 * its tickets, credits it, adds it to the rewards popup, saves and then displays the popup.
 */
#include "garage/boxes/FreeBox.h"

#include "core/helpers/Utilities.h"
#include "core/storage/PrefsEx.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "engine/device/Preferences.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/rewards/RewardLogic.h"

#include <algorithm>

namespace {

enum class Prize { Card, Gems, Coins };

/// By Prize. A currency without amounts has none.
std::array<int, 3> Tickets(const Config::Models::LoadingBox& box)
{
    // The order must match Prize, since ShowReward casts the drawn position to it. Zero tickets
    // also keep NextAmount away from an empty list.
    return {box.cardChance, box.gemValues.empty() ? 0 : box.gemChance, box.coinValues.empty() ? 0 : box.coinChance};
}

std::string Key(const FreeBox& box, std::string_view field)
{
    return fmt::format("FreeBox.{}.{}", box.name, field);
}

/// Gems and coins go through their lists by one shared position.
int NextAmount(const FreeBox& box, const std::vector<int>& amounts)
{
    // The bounds turn a negative stored value into 0 and keep the increment from overflowing. A
    // gem draw at position 4 stores 5, which the next coin draw uses.
    const int index = Clamp(Preferences::GetInt(Key(box, "Index")), 0, std::numeric_limits<int>::max() - 1);
    Preferences::SetInt(Key(box, "Index"), index + 1);
    return WrappedAt(amounts, index);
}

void GrantResource(const FreeBox& box, int gems, int coins)
{
    Profile::Grant("freebox", box.Item(), gems, coins);
    Popup_Rewards::AddResource(gems, coins);
}

void GrantCard()
{
    const int racerId = RewardLogic::SelectRacerIdReward(GlobalConfig::Probabilities().rewardRacerParam);
    Profile::Racers::AddCards(racerId, 1);
    Popup_Rewards::AddRacerCard(racerId, 1);
}

} // namespace

TimerManager::Type FreeBox::TimerOf(int index)
{
    return index == 0 ? TimerManager::Type::FreeBoxItem0 : TimerManager::Type::FreeBoxItem1;
}

std::optional<FreeBox> FreeBox::Find(int index, std::string name)
{
    const auto& boxes = GlobalConfig::Shop().loadingBoxPackage;
    // The index is checked first, as Tickets reads that element.
    if (index < 0 || index >= std::ssize(boxes) || std::ranges::max(Tickets(boxes[index])) <= 0)
        return std::nullopt;
    return FreeBox{boxes[index], std::move(name)};
}

void FreeBox::CheckDay() const
{
    // The day is stored under each box's name while the count is shared, so each box's first check
    // of a day resets it.
    if (Halvik::PrefsEx::GetInt(Key(*this, "Day")) == TimerManager::CurrentDay())
        return;
    Halvik::PrefsEx::SetInt(Key(*this, "Day"), TimerManager::CurrentDay());
    Profile::SetUsedFreeItem(0);
}

int FreeBox::OpeningsLeft() const
{
    // The count may exceed the limit, for instance when the other box has a higher one.
    return std::max(0, data.dailyCount - Profile::UsedFreeItem());
}

int FreeBox::UseFreeOpening() const
{
    // Counted before OpeningsLeft is asked. With a limit of 3, the second opening leaves 1 and
    // waits nextTime, while the third leaves 0 and waits for the day to end.
    Profile::SetUsedFreeItem(Profile::UsedFreeItem() + 1);
    // In the day's last second there would be no wait at all.
    return std::max(1, OpeningsLeft() > 0 ? data.nextTime : TimerManager::SecondsToEndOfDay());
}

void FreeBox::ShowReward() const
{
    switch (static_cast<Prize>(Halvik::Utilities::SelectByChances(Tickets(data)))) {
    case Prize::Card:
        GrantCard();
        break;
    case Prize::Gems:
        GrantResource(*this, NextAmount(*this, data.gemValues), 0);
        break;
    case Prize::Coins:
        GrantResource(*this, 0, NextAmount(*this, data.coinValues));
        break;
    }
    // Saved at once: the box's wait may be saved already, and a kill while the reward is shown would lose it.
    Account::SyncWidthServer(false);
    Popup_Rewards::Display();
}
