/*
 * Fills a driver's tile and keeps its button in step with the driver's state. A press first has
 * the server time confirmed, since hire and earnings are measured against it, and then opens
 * Popup_DriverInfo. When that popup closes, its callback runs SetButtonColor again, so a hire or a
 * claim shows on the tile.
 */
#include "garage/drivers/UiDriversItem.h"

#include "core/helpers/TransformEx.h"
#include "core/screens/GameManager.h"
#include "data/racers/RacerConfig.h"
#include "data/story/StoryCharacter.h"
#include "garage/drivers/DriversLogic.h"
#include "garage/drivers/Popup_DriverInfo.h"
#include "garage/shop/ShopLogic.h"
#include "garage/timers/ConfirmServerTime.h"

namespace {

constexpr Color RewardColor{195 / 255.0f, 251 / 255.0f, 19 / 255.0f};
constexpr Color PlainColor{1, 1, 1};

// The values are child positions under captions, so their order must match the order of the
// children in the scene.
enum Caption { Hire, Racing, Collect };

} // namespace

HALVIK_REGISTER(UiDriversItem)

UiDriversItem& UiDriversItem::Setup(const Shared<Driver>& driver, const Shared<StoryCharacter>& character)
{
    title->SetText(character->NickName());
    groupLabel->SetFormatedText(RacerConfig::GetGroupLabel(driver->Group()));
    wageLabel->SetFormatedText(driver->perHours);
    characterImage->sprite = character->fullBody;
    SetButtonColor(*driver);
    // When the shop can't be shown the button gets no handler, and the tile only informs.
    if (ShopLogic::CanShowShop())
        button->onClick.Add(*this, [this, driver, character] {
            // The lambdas hold shared pointers to the driver and the character, which keeps both
            // alive until the answer comes.
            ConfirmServerTime(*this, [this, driver, character] { OpenInfo(driver, *character); });
        });
    return *this;
}

void UiDriversItem::SetButtonColor(const Driver& driver)
{
    const bool hasReward = DriversLogic::HasNotified(driver);
    const Caption idleCaption = DriversLogic::IsHired(driver) ? Racing : Hire;
    buttonImage->color = hasReward ? RewardColor : PlainColor;
    // A waiting reward goes before the state of the hire, so a driver who is racing and has
    // earnings reads as Collect.
    TransformEx::SetActiveChild(captions, hasReward ? Collect : idleCaption);
}

void UiDriversItem::OpenInfo(const Shared<Driver>& driver, const StoryCharacter& character)
{
    Base::gameManager()->OpenPopup<Popup_DriverInfo>()->Setup(
        driver, character, Guarded(*this, [this, driver] { SetButtonColor(*driver); }));
}
