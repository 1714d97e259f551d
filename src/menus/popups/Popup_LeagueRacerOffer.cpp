/*
 * Offers a choice between racing on and seeing an offer, and reports it through one shared handler
 * that closes the popup first.
 */
#include "menus/popups/Popup_LeagueRacerOffer.h"

#include "core/screens/UiShowHide.h"

HALVIK_REGISTER(Popup_LeagueRacerOffer)

Popup_LeagueRacerOffer& Popup_LeagueRacerOffer::Setup(int leagueGroupeId, const Callback& onFinished)
{
    offerDescText->SetFormatedText(leagueGroupeId);
    offerButtonText->SetFormatedText(leagueGroupeId);

    // The callback is copied, because the reference passed to Setup may be gone by the time a
    // button is pressed. Both buttons hold their own copy of this handler.
    const auto answer = [this, onFinished](bool resumes) {
        Back();
        if (onFinished)
            onFinished(resumes);
    };
    offerButton->onClick.Add(*this, [answer] { answer(false); });
    resumeButton->onClick.Add(*this, [answer] { answer(true); });
    return *this;
}

Task Popup_LeagueRacerOffer::Start()
{
    backButton->onClick.Add(*this, [this] { Back(); });
    UiShowHide::ShowAll(this);
    return {};
}
