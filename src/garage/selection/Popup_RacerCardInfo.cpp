/*
 * Reads the shown car from ShownRacer once in Start, fills the labels and one card from it, and
 * gives four buttons the same route through LeadTo. They differ only in the place that the last
 * step opens.
 */
#include "garage/selection/Popup_RacerCardInfo.h"

#include "core/helpers/SceneObjectEx.h"
#include "core/screens/GameManager.h"
#include "core/screens/UiShowHide.h"
#include "data/profile/ProfileRacers.h"
#include "garage/boxes/State_LoadingBox.h"
#include "garage/market/State_BlackMarket.h"
#include "garage/shop/ShopLogic.h"
#include "garage/showroom/ShownRacer.h"
#include "menus/home/State_Home.h"
#include "menus/league/State_LeagueStart.h"

HALVIK_REGISTER(Popup_RacerCardInfo)

Task Popup_RacerCardInfo::Start()
{
    const Ref<RacerConfig> config = ShownRacer::Config();
    neededCardsLabel->SetFormatedText(ShownRacer::MissingCards());
    cardsCountLabel->SetFormatedText(Profile::Racers::GetCollectedCards(config->Id()), config->CardCount());
    UiShowHide::ShowAll(this);
    SceneObjectEx::Clone<UiRacerCard>(racerCardTemplate, racerCardHolder)->Setup(config->Id(), 0);

    LeadTo(*onlineButton, [] { gameManager()->OpenState<State_LeagueStart>(); });
    LeadTo(*shopButton, [] { ShopLogic::OpenStateShop(0); });
    LeadTo(*freeButton, [] { gameManager()->OpenState<State_LoadingBox>(); });
    LeadTo(*blackMarketButton, [] { gameManager()->OpenState<State_BlackMarket>(); });
    return {};
}

void Popup_RacerCardInfo::LeadTo(Button& button, Action openPlace)
{
    // The listener owns openPlace, because a click comes after this call has returned.
    button.onClick.Add(*this, [this, openPlace = std::move(openPlace)] {
        Back();
        gameManager()->OpenState<State_Home>(true);
        // Runs last: opened before State_Home, the chosen place would lie beneath it instead of on
        // top.
        openPlace();
    });
}
