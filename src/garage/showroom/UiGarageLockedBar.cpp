/*
 * Shows how far the player is from unlocking the car on the stage. State_Garage switches the bar
 * on and off, and each Show reads the cards anew before anything appears.
 */
#include "garage/showroom/UiGarageLockedBar.h"

#include "core/helpers/ImageEx.h"
#include "core/screens/GameManager.h"
#include "core/screens/UiShowHide.h"
#include "data/profile/ProfileRacers.h"
#include "garage/selection/Popup_RacerCardInfo.h"
#include "garage/showroom/ShownRacer.h"

HALVIK_REGISTER(UiGarageLockedBar)

void UiGarageLockedBar::Show()
{
    const Ref<RacerConfig> config = ShownRacer::Config();
    const int cards = Profile::Racers::GetCollectedCards(config->Id());
    // With 4 of 10 cards this label gets 6, while the count and the bar below both work from 4 and
    // 10.
    descLabel->SetFormatedText(ShownRacer::MissingCards());
    cardsCountLabel->SetFormatedText(cards, config->CardCount());
    ImageEx::SetFillAmount(cardsBar, cards, config->CardCount());
    UiShowHide::ShowAll(this);
}

void UiGarageLockedBar::Hide()
{
    UiShowHide::HideAll(this);
}

// The handler is added here and not in Show, which would add another one with each call.
Task UiGarageLockedBar::Start()
{
    cardButton->onClick.Add([] { gameManager()->OpenPopup<Popup_RacerCardInfo>(); });
    return {};
}
