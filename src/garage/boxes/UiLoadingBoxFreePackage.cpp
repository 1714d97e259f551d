/*
 * Shows one box and opens it by one of three ways. UpdateTimer switches the buttons and the idle
 * clip with the remaining time, while Start wires the buttons to a free, advert or gem opening.
 * Each way ends in ShowReward and the Open clip, but the free one alone uses up the shared count
 * and restarts the timer.
 */
#include "garage/boxes/UiLoadingBoxFreePackage.h"

#include "app/Game.h"
#include "garage/shop/Checkout.h"
#include "garage/timers/ConfirmServerTime.h"

namespace {

constexpr std::string_view WaitingClip = "Waiting";
constexpr std::string_view ReadyClip = "Ready";
constexpr std::string_view OpenClip = "Open";

void SetActiveIfPresent(const auto& part, bool value)
{
    if (part)
        part->SetActive(value);
}

int HoursOrMinutes(int seconds)
{
    // Whole units, rounded down: 90 minutes gives 1, but exactly one hour still counts as 60
    // minutes.
    return seconds /
           (seconds > TimerManager::SecondsPerHour ? TimerManager::SecondsPerHour : TimerManager::SecondsPerMinute);
}

} // namespace

HALVIK_REGISTER(UiLoadingBoxFreePackage)

void UiLoadingBoxFreePackage::UpdateTimer(int remainTime)
{
    const bool isWaiting = remainTime > 0;
    if (isWaiting)
        ShowCountdown(*timerText, remainTime);
    getButton->SetActive(!isWaiting);
    SetActiveIfPresent(deactiveButtonGameObject, isWaiting);
    SetActiveIfPresent(adButton, isWaiting);
    SetActiveIfPresent(buyButton, isWaiting);

    const std::string_view idleClip = isWaiting ? WaitingClip : ReadyClip;
    // Starts an idle clip when the state changes, not on each update, and lets a playing Open clip
    // finish first.
    if (clip != idleClip && (clip != OpenClip || !animation->IsPlaying()))
        animation->Play(clip = idleClip);
}

Task UiLoadingBoxFreePackage::Start()
{
    const std::optional<FreeBox> found = FreeBox::Find(index, Name());
    if (!found) {
        DestroySceneObject();
        return {};
    }
    box = *found;
    box.CheckDay();
    UpdateVisual();

    getButton->onClick.Add(*this, [this] { ConfirmServerTime(*this, [this] { OpenForFree(); }); });
    if (adButton) {
        // The handler holds its own copy of the box and reaches the widget through Guarded alone,
        // so the reward does not depend on the widget.
        adButton->onClick = [box = box, showOpening = Guarded(*this, [this] { ShowOpening(); })]() mutable {
            box.ShowReward();
            showOpening();
        };
    } else {
        // Without an advert button, both gemPriceText and buyButton must be set.
        gemPriceText->SetFormatedText(box.data.gemPrice);
        buyButton->onClick.Add(*this, [this] { OpenForGems(); });
    }
    return {};
}

void UiLoadingBoxFreePackage::UpdateVisual()
{
    descLabel->SetFormatedText(index == 0 ? box.data.dailyCount : HoursOrMinutes(box.data.nextTime));
    if (remainedLabel)
        remainedLabel->SetFormatedText(box.OpeningsLeft(), box.data.dailyCount);
}

void UiLoadingBoxFreePackage::OpenForFree()
{
    // Checked again, because the timer may have been started since the button was shown, for
    // example by an earlier tap.
    if (TimerManager::GetRemainSeconds(TimerType()) > 0)
        return;
    // Every box notes a new day before the shared count moves, or the other would start it from 0 again.
    const auto boxes = Owner().Parent()->GetComponentsInChildren<UiLoadingBoxFreePackage>();
    for (const UiLoadingBoxFreePackage* widget : boxes)
        widget->box.CheckDay();
    // The opening is counted and the wait started before the reward is given. All boxes then
    // redraw, since they show the same count.
    StartTimer(box.UseFreeOpening());
    for (UiLoadingBoxFreePackage* widget : boxes)
        widget->UpdateVisual();
    box.ShowReward();
    ShowOpening();
}

void UiLoadingBoxFreePackage::OpenForGems()
{
    // The reward waits for the receipt. Neither the timer nor the free count changes, so the box
    // goes on waiting as before.
    Halvik::Game::InitializeEnvironment("freebox", box.Item(), box.data.gemPrice, [this](const Halvik::Game::Receipt&) {
        box.ShowReward();
        ShowOpening();
    });
    Checkout::PlayPurchaseSound();
}

void UiLoadingBoxFreePackage::ShowOpening()
{
    animation->Play(clip = OpenClip);
}
