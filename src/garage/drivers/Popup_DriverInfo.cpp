/*
 * Shows one driver and moves between three states: earnings to collect, racing, and for hire.
 * Setup finds the player's car, works out the reward from its power and picks the first state;
 * without a car it shows none of them. Hiring and claiming both end in SetStateNotRewarded, which
 * asks DriversLogic again whether the driver is hired. The callback given to Setup runs on the way
 * out, from Back.
 */
#include "garage/drivers/Popup_DriverInfo.h"

#include "core/helpers/CoreEx.h"
#include "core/helpers/ImageEx.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "data/story/StoryCharacter.h"
#include "engine/base/Text.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/scene/GarageRacerImager.h"
#include "garage/shop/Checkout.h"
#include "menus/story/PlayerName.h"
#include "ui/localization/TextEx.h"

namespace {

std::string DialogOf(const StoryCharacter& character, const DriversLogic::Driver& driver)
{
    // The most that one reward can pay: a wage of 1500 an hour gives 1500 * 84, shown as 126,000.
    // The product is taken in 64 bits so that a large wage can't overflow.
    const std::string mostCoins = Format("{0:#,0}", std::int64_t{driver.perHours} * DriversLogic::MostHours);
    std::string dialog = Text::Replace(character.FirstDialog(), "{0}", mostCoins);
    dialog = Text::Replace(dialog, "^", GlobalFactory::Characters::Load(0)->NickName());
    // The name comes last, so that nothing in it is replaced.
    return PlayerName::Into(dialog);
}

} // namespace

HALVIK_REGISTER(Popup_DriverInfo)

Popup_DriverInfo& Popup_DriverInfo::Setup(const Shared<DriversLogic::Driver>& driver, const StoryCharacter& character,
                                          Action onClosed)
{
    OnClosed = std::move(onClosed);
    driverConfig = driver;
    // Kept for as long as the popup is open, so the picture, the power and the reward all speak of
    // the same car.
    racerProfile = DriversLogic::FindBestRacerInGroup(driver->Group());
    image->sprite = character.fullBody;
    nameLabel->SetText(character.NickName());
    dialogLabel->SetSizedText(DialogOf(character, *driver));
    backButton->onClick.Add(*this, [this] { Back(); });
    hireButton->onClick.Add(*this, [this] { Hire(); });
    claimButton->onClick.Add(*this, [this] { Claim(); });
    UiShowHide::ShowAll(this);

    racerAvailabel->SetActive(racerProfile != nullptr);
    noRacerAvailabel->SetActive(!racerProfile);
    // Has to return here, because DisplayRacer dereferences the profile. With no state shown, the
    // player can neither hire nor claim.
    if (!racerProfile) {
        noRacerLabel->SetFormatedText(RacerConfig::GetGroupLabel(driver->Group()));
        ShowOnly(nullptr);
        return *this;
    }

    // Must come before ComputeReward, as it sets racerPower.
    DisplayRacer();
    reward = DriversLogic::ComputeReward(*driver, racerPower);
    // Earnings are looked at before the hire, so a driver whose contract has run out can still be
    // collected from. A hired driver with less than a full hour raced has 0 coins and is shown as
    // racing.
    if (reward.coins > 0)
        SetStateRewardIsReady();
    else
        SetStateNotRewarded();
    return *this;
}

void Popup_DriverInfo::Back()
{
    GameState::Back();
    // Emptied before it runs, so a second Back can't call it again.
    CoreEx::SafeInvoke(std::exchange(OnClosed, {}));
}

void Popup_DriverInfo::DisplayRacer()
{
    const RacerConfig& config = *RacerFactory::Racer::GetConfig(racerProfile->Id());
    constexpr Vec2 Size = GarageRacerImager::ThumbnailSize;
    racerPower = config.ComputePower(racerProfile->Level());
    TextEx::SetText(racerNameLabel, config.Name());
    racerImage->sprite = GarageRacerImager::GetImageOpaque(config.Id(), racerProfile->Custom(), Size.x, Size.y);
    racerPowerLabel->SetFormatedText(racerPower, config.MaxPower());
}

void Popup_DriverInfo::SetStateRewardIsReady()
{
    ShowOnly(&claimButton->Owner());
    UpdateRemainedContractTimeBar();
    rewardLabel->SetFormatedText(reward.races, reward.wins, reward.loses, reward.coins);
}

void Popup_DriverInfo::SetStateNotRewarded()
{
    // IsHired also clears a hire that has run out, so the driver is then offered for hire anew.
    if (DriversLogic::IsHired(*driverConfig))
        SetStateRacing();
    else
        SetStateUnhired();
}

void Popup_DriverInfo::SetStateRacing()
{
    ShowOnly(isRacingObject);
    UpdateRemainedContractTimeBar();
}

void Popup_DriverInfo::SetStateUnhired()
{
    ShowOnly(&hireButton->Owner());
    hirePriceLabel->SetText(driverConfig->storePriceLabel);
}

void Popup_DriverInfo::ShowOnly(const SceneObject* state)
{
    // Compares addresses, so a null state matches none of the objects and hides them all.
    for (SceneObject* object : {isRacingObject.Get(), &hireButton->Owner(), &claimButton->Owner()})
        object->SetActive(object == state);
}

void Popup_DriverInfo::UpdateRemainedContractTimeBar()
{
    // With 302400 seconds of the 604800 gone, the bars are half full. Earnings can outlast the
    // contract, and what remains is then negative.
    const double remaining =
        static_cast<double>(DriversLogic::HireDuration) - DriversLogic::GetHiredSeconds(*driverConfig);
    for (const Ref<Image>& bar : hireTimeProgress)
        ImageEx::SetFillAmount(bar, remaining, DriversLogic::HireDuration);
}

void Popup_DriverInfo::Hire()
{
    // Payment ends outside this method, so the state is chosen in the callback, from the hire as
    // it stands by then.
    Checkout::BuyForMoney(driverConfig, Guarded(*this, [this] { SetStateNotRewarded(); }));
}

void Popup_DriverInfo::Claim()
{
    // Pays the amount worked out at opening, which is the one on the label. It is set to 0 before
    // anything is granted, so a second press finds no coins left.
    const int coins = std::exchange(reward.coins, 0);
    Profile::Grant("drivers", Format("driver_{0}", driverConfig->index), 0, coins);
    Popup_Rewards::AddResource(0, coins);
    Popup_Rewards::Display();
    // Comes after the payment and before the new state. A driver still under contract starts
    // counting from zero, and one whose contract is over loses the timer.
    DriversLogic::ResetRaceTime(*driverConfig);
    SetStateNotRewarded();
}
